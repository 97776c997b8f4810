// One copy of the program at a time over a data folder: the real program holds
// a lock there; a later start says that the program is already running (the
// real message box), brings the running copy's window to the front, ends with
// 0 and touches nothing; a lock left by a killed copy is taken over, and only
// the lock's holder removes the temporary files of writes cut short.
#include "app/Program.h"
#include "app/RunningCopy.h"
#include "files/DataFolderLock.h"
#include "support/AttackReport.h"
#include "support/ProcessSignals.h"
#include "support/ScratchMount.h"
#include "support/ShowFixture.h"
#include "dialogs/WidgetMessages.h"

#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/stat.h>

namespace {

// What a folder holds: each entry's name, size and time of last change.
QStringList listing(const QString& folder)
{
    QStringList entries;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                               | QDir::NoDotAndDotDot, QDir::Name))
        entries.append(QStringLiteral("%1 %2 %3").arg(entry.fileName()).arg(entry.size())
                           .arg(entry.lastModified().toMSecsSinceEpoch()));
    return entries;
}

// The process that holds the lock, as the lock file names it; 0 for none.
qint64 lockHolder(const QString& folder)
{
    QFile lock(folder + QStringLiteral("/quandrel.lock"));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

struct Shown {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;
};

} // namespace

class OneCopyTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void secondStartSaysSoAndTouchesNothing();
    void lockOfAKilledCopyIsTakenOver();
    void strayLockFilesAreTakenOver_data();
    void strayLockFilesAreTakenOver();
    void noLockToBeHadIsSaidPlainly_data();
    void noLockToBeHadIsSaidPlainly();
    void lockIsHeldByOneOnly();
    void knockBringsTheWindowForward();
    void laterStartDuringStartUpFindsTheCopy_data();
    void laterStartDuringStartUpFindsTheCopy();

private:
    // Starts the real program over the temporary home; waits until it is up.
    // Null when it did not come up.
    QProcess* startProgram();
    void stop(QProcess* program);

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_folder;
};

void OneCopyTest::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    m_folder = m_home->filePath(QStringLiteral("data/quandrel"));
}

void OneCopyTest::cleanup()
{
    m_home.reset();
}

QProcess* OneCopyTest::startProgram()
{
    auto* program = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    program->setProcessEnvironment(environment);
    program->start(qEnvironmentVariable("QUANDREL_BINARY"), QStringList());
    // Coming up once its clean stop is in place and it holds the lock; up once
    // it answers a later start.
    const bool up = program->waitForStarted(5000)
        && QTest::qWaitFor([&] { return CatchesTerminate(program->processId()) && lockHolder(m_folder) != 0; },
                           10000)
        && QTest::qWaitFor([&] { return RunningCopy::bringToFront(m_folder, 500); }, 10000);
    return up ? program : nullptr;
}

void OneCopyTest::stop(QProcess* program)
{
    ::kill(pid_t(program->processId()), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
}

void OneCopyTest::secondStartSaysSoAndTouchesNothing()
{
    if (qEnvironmentVariableIsEmpty("QUANDREL_BINARY"))
        QSKIP("QUANDREL_BINARY names the program to start; CTest sets it");
    const QString roster = m_folder + QStringLiteral("/quandrel.txt");
    WriteBytes(roster, CrLfLines({"Dee", "Raj"}));
    // Left by a replacement cut short, before this start.
    WriteBytes(m_folder + QStringLiteral("/quandrel.txt.quandrel-unfinished-Ab12Cd"), CrLfLines({"Dee"}));

    QProcess* first = startProgram();
    QVERIFY(first);
    QCOMPARE(lockHolder(m_folder), first->processId());
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/quandrel.txt.quandrel-unfinished-Ab12Cd")));

    // A leftover that appears while the first copy runs may be its own: a
    // later start leaves it, as it leaves everything.
    WriteBytes(m_folder + QStringLiteral("/quandrel.txt.quandrel-unfinished-Xy34Zw"), CrLfLines({"Dee"}));
    const QStringList before = listing(m_folder);

    Shown shown;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = {box->text(), box->windowTitle(), box->icon(), shown.count + 1};
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);
    WidgetMessages messages;
    QCOMPARE(RunOneCopy(messages, m_folder), 0);
    answer.stop();

    QCOMPARE(shown.count, 1);
    QCOMPARE(shown.text, QStringLiteral("The Quandrel is already running."));
    QCOMPARE(shown.title, QStringLiteral("Quandrel"));
    QCOMPARE(shown.icon, QMessageBox::Information);
    QVERIFY(!DataFolderLock::ours(m_folder));
    QCOMPARE(listing(m_folder), before);
    QCOMPARE(lockHolder(m_folder), first->processId());

    // The running copy answers a later start: its window is brought forward.
    QVERIFY(RunningCopy::bringToFront(m_folder));
    QCOMPARE(first->state(), QProcess::Running);
    stop(first);
    QCOMPARE(ReadBytes(roster), CrLfLines({"Dee", "Raj"}));
}

void OneCopyTest::lockOfAKilledCopyIsTakenOver()
{
    if (qEnvironmentVariableIsEmpty("QUANDREL_BINARY"))
        QSKIP("QUANDREL_BINARY names the program to start; CTest sets it");
    QProcess* killed = startProgram();
    QVERIFY(killed);
    const qint64 dead = killed->processId();
    ::kill(pid_t(dead), SIGKILL);
    QVERIFY(killed->waitForFinished(5000));
    QCOMPARE(lockHolder(m_folder), dead);

    // What a cut-short replacement leaves is removed; what merely looks like it
    // (another name, a link, the quiz master's own copies beside the roster and
    // the journal) is not.
    const QString outside = m_home->filePath(QStringLiteral("outside.txt"));
    WriteBytes(outside, "keep");
    for (const char* left : {"quandrel.txt.quandrel-unfinished-Q1w2E3", "quandrel.journal.quandrel-unfinished-Jn0Ab1",
                             "quandrel.journal.next.quandrel-unfinished-Nx9Yz8"})
        WriteBytes(m_folder + u'/' + QLatin1String(left), "");
    const QStringList kept = {"quandrel.txt.keep", "notes.txt.A1b2C3", "quandrel.txt.backup", "quandrel.txt.sunday",
                              "quandrel.journal.backup", "quandrel.txt.250312",
                              "notes.txt.quandrel-unfinished-Ab12Cd"};
    for (const QString& name : kept)
        WriteBytes(m_folder + u'/' + name, "keep");
    QVERIFY(QFile::link(outside, m_folder + QStringLiteral("/quandrel.txt.quandrel-unfinished-Zz99Zz")));

    QProcess* next = startProgram();
    QVERIFY(next);
    QCOMPARE(lockHolder(m_folder), next->processId());
    for (const char* left : {"quandrel.txt.quandrel-unfinished-Q1w2E3", "quandrel.journal.quandrel-unfinished-Jn0Ab1",
                             "quandrel.journal.next.quandrel-unfinished-Nx9Yz8"})
        QVERIFY2(!QFileInfo::exists(m_folder + u'/' + QLatin1String(left)), left);
    for (const QString& name : kept)
        QVERIFY2(ReadBytes(m_folder + u'/' + name) == "keep", qPrintable(name));
    QVERIFY(QFileInfo(m_folder + QStringLiteral("/quandrel.txt.quandrel-unfinished-Zz99Zz")).isSymLink());
    QCOMPARE(ReadBytes(outside), QByteArray("keep"));
    stop(next);
    // A clean end lets the lock go.
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/quandrel.lock")));
    ReportAttack("backups beside the roster at start-up");
}

// A lock file that no running copy holds is no lock, whatever it says: the
// program starts over it and takes it over; a link's target is left alone.
void OneCopyTest::strayLockFilesAreTakenOver_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty, as a power cut just after a start leaves it") << "file" << QByteArray("");
    QTest::newRow("damaged") << "file" << QByteArray("\x00\xff\x13 not a lock \n\n\x01", 18);
    QTest::newRow("a process on another computer") << "file" << QByteArray("4242\nquandrel\nelsewhere.example\n");
    QTest::newRow("a process of this computer that died") << "file" << QByteArray("DEAD\nquandrel\nHOST\n");
    QTest::newRow("a link to someone's file") << "link" << QByteArray("keep");
    QTest::newRow("a named pipe") << "pipe" << QByteArray();
}

void OneCopyTest::strayLockFilesAreTakenOver()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    if (qEnvironmentVariableIsEmpty("QUANDREL_BINARY"))
        QSKIP("QUANDREL_BINARY names the program to start; CTest sets it");
    const QString lockPath = m_folder + QStringLiteral("/quandrel.lock");
    const QString outside = m_home->filePath(QStringLiteral("outside.txt"));
    WriteBytes(m_folder + QStringLiteral("/quandrel.txt"), CrLfLines({"Dee", "Raj"}));
    if (kind == QLatin1String("file")) {
        if (bytes.contains("DEAD")) {
            QProcess gone;
            gone.start(QStringLiteral("sleep"), {QStringLiteral("0")});
            QVERIFY(gone.waitForStarted(5000));
            bytes.replace("DEAD", QByteArray::number(gone.processId()));
            QVERIFY(gone.waitForFinished(5000));
            bytes.replace("HOST", QSysInfo::machineHostName().toUtf8());
        }
        WriteBytes(lockPath, bytes);
    } else if (kind == QLatin1String("link")) {
        WriteBytes(outside, bytes);
        QVERIFY(QFile::link(outside, lockPath));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
    }

    QProcess* program = startProgram();
    QVERIFY2(program, "the program did not come up over the lock file left");
    QCOMPARE(lockHolder(m_folder), program->processId());
    QVERIFY(QFileInfo(lockPath).isFile() && !QFileInfo(lockPath).isSymLink());
    if (kind == QLatin1String("link"))
        QCOMPARE(ReadBytes(outside), bytes);
    stop(program);
    QCOMPARE(ReadBytes(m_folder + QStringLiteral("/quandrel.txt")), CrLfLines({"Dee", "Raj"}));
    ReportAttack("a lock file no running copy holds");
}

// Where no lock can be had, the program starts all the same, says plainly
// what is wrong, and keeps no journal: the evening left in it stays, to be
// resumed once the folder is put right.
void OneCopyTest::noLockToBeHadIsSaidPlainly_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("said");
    QTest::newRow("a folder in its place") << "folder" << "It is a folder";
    QTest::newRow("held by a program that does not answer") << "held" << "does not answer";
    QTest::newRow("a read-only data folder") << "read-only" << "Read-only file system";
}

void OneCopyTest::noLockToBeHadIsSaidPlainly()
{
    QFETCH(QString, fault);
    QFETCH(QString, said);
    std::unique_ptr<ScratchMount> mount;
    if (fault == QLatin1String("read-only")) {
        mount = std::make_unique<ScratchMount>(256);
        if (!mount->mounted())
            QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system here: ") + mount->refusal()));
        m_folder = mount->path() + QStringLiteral("/quandrel");
    }
    const QString lockPath = m_folder + QStringLiteral("/quandrel.lock");
    const QByteArray journal = "an evening to resume";
    WriteBytes(m_folder + QStringLiteral("/quandrel.txt"), CrLfLines({"Dee", "Raj"}));
    WriteBytes(m_folder + QStringLiteral("/quandrel.journal"), journal);
    QProcess holder;
    if (fault == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(lockPath));
    } else if (fault == QLatin1String("held")) {
        holder.start(QStringLiteral("flock"), {lockPath, QStringLiteral("-c"), QStringLiteral("echo locked; sleep 60")});
        QVERIFY(holder.waitForStarted(5000));
        QVERIFY(QTest::qWaitFor([&] { return holder.readAllStandardOutput().contains("locked"); }, 5000));
    } else {
        QVERIFY(mount->makeReadOnly());
    }

    ScriptedMessages messages;
    bool journalKept = true;
    bool windowUp = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<QuandrelWindow*>(widget); window && window->isVisible()) {
                windowUp = true;
                journalKept = window->journal() != nullptr;
                window->close();
            }
        }
    });
    closer.start(100);
    QCOMPARE(RunOneCopy(messages, m_folder), 0);
    closer.stop();
    if (holder.state() != QProcess::NotRunning) {
        holder.kill();
        holder.waitForFinished(5000);
    }

    QVERIFY(windowUp);
    QVERIFY(!journalKept);
    QStringList told;
    for (const SeamEvent& message : messages.messages())
        if (message.text.contains(lockPath))
            told.append(message.text);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(said) && told[0].contains(QStringLiteral("no journal")), qPrintable(told[0]));
    QVERIFY(!told[0].contains(QStringLiteral("already running")));
    QCOMPARE(ReadBytes(m_folder + QStringLiteral("/quandrel.journal")), journal);
    ReportAttack("no lock to be had in the data folder");
}

void OneCopyTest::lockIsHeldByOneOnly()
{
    {
        DataFolderLock lock(m_folder + QStringLiteral("/"));
        QCOMPARE(lock.take(), DataFolderLock::Outcome::Ours);
        QVERIFY(QFileInfo(m_folder).isDir());
        QVERIFY(DataFolderLock::ours(m_folder));
        QVERIFY(!DataFolderLock::ours(m_home->path()));

        DataFolderLock again(m_folder);
        QCOMPARE(again.take(), DataFolderLock::Outcome::HeldByAnother);
        QVERIFY(!again.held());
        // Nothing to tidy without the lock.
        WriteBytes(m_folder + QStringLiteral("/quandrel.txt.quandrel-unfinished-Ab12Cd"), "");
        QCOMPARE(again.removeLeftovers(QStringLiteral("quandrel.txt")), 0);
        QCOMPARE(lock.removeLeftovers(QStringLiteral("quandrel.txt")), 1);
    }
    QVERIFY(!DataFolderLock::ours(m_folder));
    QVERIFY(!QFileInfo::exists(m_folder + QStringLiteral("/quandrel.lock")));

    // A folder that cannot be made holds no lock; the program goes on without.
    DataFolderLock nowhere(QStringLiteral("/proc/self/quandrel"));
    QCOMPARE(nowhere.take(), DataFolderLock::Outcome::NotPossible);
}

void OneCopyTest::knockBringsTheWindowForward()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    RunningCopy running(m_folder);
    running.setWindow(&show.window());
    QVERIFY(running.listening());
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!show.window().isActiveWindow());

    // The later start waits for the answer, so it knocks from a thread of its own.
    bool answered = false;
    QScopedPointer<QThread> knock(QThread::create([&] { answered = RunningCopy::bringToFront(m_folder); }));
    knock->start();
    QTRY_VERIFY(knock->isFinished());
    QVERIFY(answered);
    QTRY_VERIFY(show.window().isActiveWindow());

    // Another data folder is another copy's.
    QVERIFY(!RunningCopy::bringToFront(m_home->filePath(QStringLiteral("elsewhere")), 200));
}

// The running copy listens only once its window's first frame is up, or once a
// start-up message waits for the quiz master: a later start made the moment
// the first holds the lock still finds it and is answered.
void OneCopyTest::laterStartDuringStartUpFindsTheCopy_data()
{
    QTest::addColumn<bool>("rosterPresent");
    QTest::newRow("before the first frame") << true;
    QTest::newRow("while the start-up message is open") << false;
}

void OneCopyTest::laterStartDuringStartUpFindsTheCopy()
{
    if (qEnvironmentVariableIsEmpty("QUANDREL_BINARY"))
        QSKIP("QUANDREL_BINARY names the program to start; CTest sets it");
    QFETCH(bool, rosterPresent);
    if (rosterPresent)
        WriteBytes(m_folder + QStringLiteral("/quandrel.txt"), CrLfLines({"Dee", "Raj"}));

    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    first.setProcessEnvironment(environment);
    first.start(qEnvironmentVariable("QUANDREL_BINARY"), QStringList());
    QVERIFY(first.waitForStarted(5000));
    QElapsedTimer waited;
    waited.start();
    while (lockHolder(m_folder) != first.processId() && waited.elapsed() < 10000)
        QThread::usleep(200);
    QCOMPARE(lockHolder(m_folder), first.processId());

    // As a later start does it: at once, with its own patience.
    QVERIFY(RunningCopy::bringToFront(m_folder));
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(QTest::qWaitFor([&] { return CatchesTerminate(first.processId()); }, 10000));
    ::kill(pid_t(first.processId()), SIGTERM);
    QVERIFY(first.waitForFinished(10000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);
}

QTEST_MAIN(OneCopyTest)
#include "test_one_copy.moc"
