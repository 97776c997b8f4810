// The working roster file survives a crash at any moment: a writer process is
// killed again and again in the middle of rewriting it, and after every kill the
// file reads as one whole roster, the old one or the new one.
#include "state/RosterStore.h"
#include "support/CrashRosters.h"
#include "support/KillRun.h"
#include "support/ScriptedMessages.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

class CrashConsistencyTest : public QObject {
    Q_OBJECT
private slots:
    void killedWriterNeverLeavesTornFile();
};

void CrashConsistencyTest::killedWriterNeverLeavesTornFile()
{
    const KillRun run = KillRunFromEnvironment("QUANDREL_ROSTER_WRITER", "QUANDREL_CRASH_KILLS", 200, 200);
    if (run.program.isEmpty())
        QSKIP("QUANDREL_ROSTER_WRITER names the writer program; CTest sets it");
    const QString& writer = run.program;
    const int kills = run.kills;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quandrel.txt"));
    ScriptedMessages messages;
    RosterStore store(path, messages);
    QRandomGenerator random(20261212);
    int torn = 0;
    int sawA = 0;
    int sawB = 0;

    for (int kill = 0; kill < kills; ++kill) {
        QProcess child;
        child.start(writer, {path});
        QVERIFY(child.waitForStarted(5000));
        QVERIFY(child.waitForReadyRead(5000));
        QVERIFY(child.readAll().startsWith("ready"));
        // Anywhere from at once to several rewrites later.
        QThread::usleep(random.bounded(15000));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const std::optional<QStringList> names = store.read();
        if (names == CrashRosterA())
            ++sawA;
        else if (names == CrashRosterB())
            ++sawB;
        else
            ++torn;
    }
    std::printf("RELIABILITY kills=%d torn=%d old-or-new=%d/%d\n", kills, torn, sawA, sawB);
    QVERIFY(messages.events().isEmpty());
    QCOMPARE(torn, 0);
    // Both rosters were caught, so kills landed between and during rewrites.
    QVERIFY(sawA > 0 && sawB > 0);
}

QTEST_GUILESS_MAIN(CrashConsistencyTest)
#include "test_crash_consistency.moc"
