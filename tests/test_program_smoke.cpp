// The real program, started offscreen: it comes up, creates its roster file in
// the user's data folder, and quits cleanly when asked to stop.
#include "support/ProcessSignals.h"
#include "support/ShowFixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class ProgramSmokeTest : public QObject {
    Q_OBJECT
private slots:
    void comesUpAndQuitsCleanly_data();
    void comesUpAndQuitsCleanly();

private:
    QProcess* start(const QTemporaryDir& home);
};

QProcess* ProgramSmokeTest::start(const QTemporaryDir& home)
{
    auto* program = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    program->setProcessEnvironment(environment);
    program->setProgram(qEnvironmentVariable("QUANDREL_BINARY"));
    program->start();
    return program;
}

void ProgramSmokeTest::comesUpAndQuitsCleanly_data()
{
    QTest::addColumn<bool>("rosterExists");
    QTest::newRow("first start, roster file missing") << false;
    QTest::newRow("roster file present") << true;
}

void ProgramSmokeTest::comesUpAndQuitsCleanly()
{
    QFETCH(bool, rosterExists);
    if (qEnvironmentVariableIsEmpty("QUANDREL_BINARY"))
        QSKIP("QUANDREL_BINARY names the program to start; CTest sets it");

    QTemporaryDir home;
    const QString roster = home.filePath(QStringLiteral("data/quandrel/quandrel.txt"));
    if (rosterExists)
        WriteBytes(roster, CrLfLines({"Dee", "Raj"}));

    QProcess* program = start(home);
    QVERIFY(program->waitForStarted(5000));
    // Up: its clean stop is in place and its data folder made; still running
    // then (the missing-file message box waits for OK).
    QTRY_VERIFY_WITH_TIMEOUT(CatchesTerminate(program->processId()), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(roster).absoluteDir().exists(), 10000);
    QCOMPARE(program->state(), QProcess::Running);

    ::kill(pid_t(program->processId()), SIGTERM);
    QVERIFY(program->waitForFinished(10000));
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QCOMPARE(ReadBytes(roster), rosterExists ? CrLfLines({"Dee", "Raj"}) : QByteArray());
    QVERIFY(QFileInfo::exists(roster));
}

QTEST_GUILESS_MAIN(ProgramSmokeTest)
#include "test_program_smoke.moc"
