// The system stops the program (SIGTERM, as at logout or shutdown) while one
// of a handler's prompts or boxes is open: the program ends cleanly, with 0,
// and the handler goes no further. The roster keeps what it held, or the names
// taken so far, never blanks; nothing is copied or saved for a box nobody
// answered; an evening left to resume stays in the journal.
#include "screen/HandlerAbandon.h"
#include "support/AttackReport.h"
#include "support/RosterBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

namespace {

const QStringList kRoster = {"Dee", "Raj", "Lou"};

// The file's identity: a file written anew is another.
quint64 inodeOf(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? quint64(status.st_ino) : 0;
}

} // namespace

class StopInPromptsTest : public QObject {
    Q_OBJECT
private slots:
    void stopLeavesTheRosterAsTheHandlerLeftIt_data();
    void stopLeavesTheRosterAsTheHandlerLeftIt();
    void onlyTheHandlersOwnBoxEndsIt();
};

void StopInPromptsTest::stopLeavesTheRosterAsTheHandlerLeftIt_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("openBox");
    // The names the roster holds after the stop; none: the file as it was,
    // not even written again.
    QTest::addColumn<QStringList>("after");
    const QStringList untouched;
    QTest::newRow("Set Players, the count") << "set" << QStringList{} << "How Many Players?" << untouched;
    QTest::newRow("Set Players, the first name") << "set" << QStringList{"3"} << "Enter Name # 1" << untouched;
    QTest::newRow("Set Players, the second name")
        << "set" << QStringList{"3", "Ann"} << "Enter Name # 2" << QStringList{"Ann"};
    QTest::newRow("Set Players, the last name")
        << "set" << QStringList{"3", "Ann", "Bo"} << "Enter Name # 3" << QStringList{"Ann", "Bo"};
    QTest::newRow("Add Player") << "add" << QStringList{} << "Enter New Name" << untouched;
    QTest::newRow("Remove Player") << "remove" << QStringList{} << "Which Player to Remove?" << untouched;
    QTest::newRow("Remove Player, no such name") << "remove" << QStringList{"Kim"} << "Name Not Found" << untouched;
    QTest::newRow("Save Player List, no name") << "save" << QStringList{} << "Invalid Path" << QStringList(kRoster);
    QTest::newRow("Load Player List, nothing chosen") << "load" << QStringList{} << "File Not Found" << untouched;
}

void StopInPromptsTest::stopLeavesTheRosterAsTheHandlerLeftIt()
{
    QFETCH(QString, step);
    QFETCH(QStringList, answers);
    QFETCH(QString, openBox);
    QFETCH(QStringList, after);
    const QString driver = qEnvironmentVariable("QUANDREL_PROMPT_DRIVER");
    if (driver.isEmpty())
        QSKIP("QUANDREL_PROMPT_DRIVER names the driver to start; CTest sets it");
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("quandrel"));
    const QString roster = folder + QStringLiteral("/quandrel.txt");
    WriteBytes(roster, CrLfLines(kRoster));
    const quint64 before = inodeOf(roster);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    program.setProcessEnvironment(environment);
    program.start(driver, QStringList{folder, step} + answers);
    QVERIFY(program.waitForStarted(5000));
    QByteArray said;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     said += program.readAllStandardOutput();
                     return said.contains("waiting ") || program.state() == QProcess::NotRunning;
                 },
                 20000),
             said.constData());
    QVERIFY2(said.contains("waiting " + openBox.toUtf8()), said.constData());
    // The box is open, as the quiz master left it.
    QTest::qWait(200);
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());

    if (after.isEmpty()) {
        QCOMPARE(ReadBytes(roster), CrLfLines(kRoster));
        QCOMPARE(inodeOf(roster), before);
    } else {
        QCOMPARE(ReadBytes(roster), CrLfLines(after));
    }
    // No list was saved, under any name.
    QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"quandrel.txt"}));
    ReportAttack("the system's stop with a prompt or box open");
}

// What is thrown passes through the handler's own code alone: a box that
// something else opened while the handler's box was open (a message of the
// journal's, say) returns as before when the stop closes it, inside Qt's event
// loop; the handler's own box, closed next, ends the handler. Outside any
// handler a box returns as before.
void StopInPromptsTest::onlyTheHandlersOwnBoxEndsIt()
{
    bool otherReturned = false;
    bool ranOn = false;
    const bool ended = HandlerAbandon::Run([&] {
        HandlerAbandon::BoxOpening();
        HandlerAbandon::BoxOpening();
        HandlerAbandon::QuitRequested();
        HandlerAbandon::BoxClosed();
        otherReturned = true;
        HandlerAbandon::BoxClosed();
        ranOn = true;
    });
    QVERIFY(!ended);
    QVERIFY(otherReturned);
    QVERIFY(!ranOn);
    // A handler run from within another's box is ended by its own box, and
    // the other by its own after.
    bool innerEnded = false;
    QVERIFY(!HandlerAbandon::Run([&] {
        HandlerAbandon::BoxOpening();
        innerEnded = !HandlerAbandon::Run([] {
            HandlerAbandon::BoxOpening();
            HandlerAbandon::BoxClosed();
        });
        HandlerAbandon::BoxClosed();
    }));
    QVERIFY(innerEnded);
    HandlerAbandon::BoxOpening();
    HandlerAbandon::BoxClosed();
}

QTEST_GUILESS_MAIN(StopInPromptsTest)
#include "test_stop_in_prompts.moc"
