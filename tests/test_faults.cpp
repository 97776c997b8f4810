// Faults of the file system while the program runs: each is told to the quiz
// master once where it matters (title "Error", error icon, the file and the
// reason), the program goes on, and nothing already stored is lost.
#include "dialogs/LoadForm.h"
#include "listfiles/LoadPlayerList.h"
#include "dialogs/SaveForm.h"
#include "listfiles/SavePlayerList.h"
#include "state/RosterProcedures.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "support/ScratchMount.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void readOnlyDataFolderAtStartUp_data();
    void readOnlyDataFolderAtStartUp();
    void rosterFileMadeUnreadableWhileRunning();
    void fullDiskKeepsPreviousFile();
    void fileSizeLimitKeepsPreviousFile();
    void saveTargetInReadOnlyFolder();
    void loadSourceRemovedAfterListing();

private:
    // The RELIABILITY line is printed only while the current test has not failed.
    static void reportHandled(const char* fault)
    {
        if (!QTest::currentTestFailed())
            std::printf("RELIABILITY fault=%s handled\n", fault);
    }
};

// Runs the start-up case twice, once with no roster file and once with one already present.
void FaultsTest::readOnlyDataFolderAtStartUp_data()
{
    QTest::addColumn<bool>("rosterExists");
    QTest::newRow("no roster file yet") << false;
    QTest::newRow("roster file present") << true;
}

void FaultsTest::readOnlyDataFolderAtStartUp()
{
    QFETCH(bool, rosterExists);
    ScratchMount mount(64);
    // Where the scratch file system cannot be mounted, the test is skipped and the refusal is
    // given as the reason.
    if (!mount.mounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system here: ") + mount.refusal()));
    const QString folder = mount.path() + QStringLiteral("/quandrel");
    QVERIFY(QDir().mkpath(folder));
    if (rosterExists)
        WriteBytes(folder + QStringLiteral("/quandrel.txt"), CrLfLines({"Dee", "Raj"}));
    // The mount is made read-only only after the folder and any roster file are written, so the
    // show starts over data it can read but cannot change.
    QVERIFY(mount.makeReadOnly());

    ScriptedMessages messages;
    Show show(messages, folder + QStringLiteral("/quandrel.txt"));
    QuandrelWindow window(show);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits until the roster panel is shown before calling LoadRoster again by hand.
    QTRY_VERIFY(!window.controls().picresult->isHidden());
    LoadRoster(window.context());

    // An empty result from NotOneError counts as a pass. Anything else is the failure text printed
    // by QVERIFY2.
    const QString wrong = NotOneError(messages.messages(), {folder, QStringLiteral("read-only")});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(window.showState().playerCount, qint16(rosterExists ? 2 : 0));
    QCOMPARE(window.controls().picresult->text(), rosterExists ? QStringLiteral("Dee\nRaj") : QString());
    reportHandled("read-only data folder at start-up");
}

void FaultsTest::rosterFileMadeUnreadableWhileRunning()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    // Something else takes the file's place.
    QVERIFY(QFile::remove(show.rosterPath()));
    // A folder in the roster file's place makes every read and write of that path fail.
    QVERIFY(QDir().mkdir(show.rosterPath()));
    LoadRoster(show.ctx());
    // Two loads check that the fault is told once, not once on every load.
    LoadRoster(show.ctx());

    const QString wrong = NotOneError(show.messages().messages(), {show.rosterPath()});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The roster already held in memory survives the failed loads.
    QCOMPARE(show.names(), (QStringList{"Dee", "Raj"}));
    QCOMPARE(show.ui().picresult->text(), QStringLiteral("Dee\nRaj"));

    // Once the place is free again the roster held in memory is written back.
    QVERIFY(QDir().rmdir(show.rosterPath()));
    // With the path free again, loading writes the in-memory roster back as CRLF lines, and no
    // second message is added.
    LoadRoster(show.ctx());
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj"}));
    QCOMPARE(show.messages().messages().size(), 1);
    reportHandled("roster file made unreadable while running");
}

void FaultsTest::fullDiskKeepsPreviousFile()
{
    ScratchMount mount(32);
    if (!mount.mounted())
        QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system here: ") + mount.refusal()));
    const QString path = mount.path() + QStringLiteral("/quandrel.txt");
    ScriptedMessages messages;
    RosterStore store(path, messages);
    QVERIFY(store.save({QStringLiteral("Dee"), QStringLiteral("Raj")}));

    // Fill what is left of the disk.
    QFile filler(mount.path() + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(1024, 'x');
    // Writes 1024-byte blocks until a write comes up short or a flush fails, which leaves the disk
    // full.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();

    QStringList big;
    for (int i = 0; i < 20; ++i)
        big.append(QString(1000, QChar(u'A' + i)));
    QVERIFY(!store.save(big));
    const QString wrong = NotOneError(messages.messages(), {path, QStringLiteral("space")});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(ReadBytes(path), CrLfLines({"Dee", "Raj"}));
    // The only two files are the roster and the filler, so no partly written copy was left behind.
    QCOMPARE(QDir(mount.path()).entryList(QDir::Files).size(), 2); // no half-written copy left
    reportHandled("disk full");
}

void FaultsTest::fileSizeLimitKeepsPreviousFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quandrel.txt"));
    ScriptedMessages messages;
    RosterStore store(path, messages);
    QVERIFY(store.save({QStringLiteral("Dee")}));

    rlimit previous{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // SIGXFSZ is ignored so that going over the limit makes the write fail rather than killing the
    // test process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // A 512-byte soft limit is below the 2040 bytes to be saved: 20 lines of 100 characters plus
    // 20 CRLF pairs.
    small.rlim_cur = 512;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QStringList big(20, QString(100, QChar(u'Z')));
    const bool saved = store.save(big);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!saved);
    const QString wrong = NotOneError(messages.messages(), {path, QStringLiteral("large")});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The previous one-name file must be intact after the failed save.
    QCOMPARE(ReadBytes(path), QByteArray("Dee\r\n"));
    reportHandled("file size limit reached");
}

void FaultsTest::saveTargetInReadOnlyFolder()
{
    // A read-only mount refuses even the superuser; where mounting is not
    // allowed, the kernel's own read-only folder does the same.
    ScratchMount mount(64);
    const bool mounted = mount.mounted() && mount.makeReadOnly();
    // Where no read-only mount is possible, "/proc/self" serves as the read-only folder.
    const QString folder = mounted ? mount.path() : QStringLiteral("/proc/self");
    if (!mounted)
        qInfo("scratch mount refused (%s): using %s", qPrintable(mount.refusal()), qPrintable(folder));

    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    SavePlayerList(show.ctx());
    QPointer<SaveForm> dialog = show.window().lists().saveForm();
    QVERIFY(dialog);
    dialog->controls().Dir1->setPath(folder);
    dialog->controls().txtname->setText(QStringLiteral("Heats"));
    dialog->controls().cmdsave->click();

    const QString target = QDir::cleanPath(folder) + QStringLiteral("/Heats.txt");
    const QString wrong = NotOneError(show.messages().messages(), {target});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // After the refusal the save dialog stays open so another place can be chosen.
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj"}));
    dialog->close();
    reportHandled("save target in a read-only folder");
}

void FaultsTest::loadSourceRemovedAfterListing()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Kim"}));
    LoadPlayerList(show.ctx());
    QPointer<LoadForm> dialog = show.window().lists().loadForm();
    QVERIFY(dialog);
    dialog->controls().Dir1->setPath(folder.path());
    FileList* files = dialog->controls().File1;
    QCOMPARE(files->count(), 1);
    files->item(0)->setSelected(true);
    // The file is removed after it was listed and selected, so Load asks for a file that is
    // already gone.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("Heats.txt"))));
    dialog->controls().cmdload->click();

    const QString wrong = NotOneError(show.messages().messages(), {QStringLiteral("File Not Found")});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // "File Not Found" is the only message shown, and the roster file keeps its old contents.
    QCOMPARE(show.messages().messageTexts(), QStringList{"File Not Found"});
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj"}));
    QVERIFY(dialog);
    dialog->close();
    reportHandled("load source removed after listing");
}

QTEST_MAIN(FaultsTest)
#include "test_faults.moc"
