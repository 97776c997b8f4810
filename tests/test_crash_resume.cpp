// Nothing of the show is lost when the program is killed: the real window,
// played through the rounds of an evening by a driver (tests/tools/
// round_driver.cpp) with the program's own start (the data folder's lock, the
// journal), is killed with SIGKILL at a random moment, 200 times, and started
// again over the same folder each time. Each start must ask to resume and put
// back what the window showed after the last or the next-to-last event before
// the kill (every panel, box, control and tick, the figures behind them, the
// evening's record), with the time left within one second of the last tick,
// the clock paused and Pause Clock ticked; the driver then goes on playing
// from there. Kills land during rounds, between them and while message boxes
// are open.
#include "support/KillRun.h"
#include "support/RosterBytes.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>

namespace {

// What the window showed, without what follows the clock from second to
// second: the time, the time box during a round, the pause and the digits'
// colour.
QJsonObject withoutTheClock(QJsonObject shown)
{
    const bool running = shown.value("phase").toInt() == 1;
    for (const char* key : {"time", "paused", "pauseTick", "red"})
        shown.remove(QLatin1String(key));
    if (running)
        shown.remove(QStringLiteral("timeBox"));
    return shown;
}

QJsonObject parsed(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

// The first key whose value differs, for the failure message.
QString firstDifference(const QJsonObject& a, const QJsonObject& b)
{
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key()) != it.value())
            return it.key() + QStringLiteral(": ")
                + QString::fromUtf8(QJsonDocument(QJsonObject{{"was", it.value()}, {"now", b.value(it.key())}})
                                        .toJson(QJsonDocument::Compact))
                      .left(600);
    return QStringLiteral("(none)");
}

} // namespace

class CrashResumeTest : public QObject {
    Q_OBJECT
private slots:
    void killedShowResumesWhereItStood();
};

void CrashResumeTest::killedShowResumesWhereItStood()
{
    const KillRun run = KillRunFromEnvironment("QUANDREL_ROUND_DRIVER", "QUANDREL_RESUME_KILLS", 200, 60);
    if (run.program.isEmpty())
        QSKIP("QUANDREL_ROUND_DRIVER names the driver program; CTest sets it");
    const QString& driver = run.program;
    const int kills = run.kills;

    QTemporaryDir dir;
    WriteBytes(dir.filePath(QStringLiteral("quandrel.txt")), CrLfLines({"Dee", "Raj", "Lou", "Mei", "Kim", "Ade"}));

    QRandomGenerator random(20261216);
    // What the window showed after each event, across the starts; the last
    // two that differ (leaving the clock aside) are what a start may resume.
    QList<QJsonObject> shown;
    const auto recent = [&shown]() {
        QList<QJsonObject> last;
        for (qsizetype i = shown.size() - 1; i >= 0 && last.size() < 2; --i)
            if (last.isEmpty() || withoutTheClock(shown[i]) != withoutTheClock(last.last()))
                last.append(shown[i]);
        return last;
    };
    int differing = 0, timeOff = 0, notAsked = 0, inRounds = 0, betweenRounds = 0, boxesOpen = 0, resumes = 0;

    QByteArray lastOutput;
    for (int kill = 0; kill <= kills; ++kill) {
        QProcess child;
        child.setProcessEnvironment(run.environment);
        child.start(driver, {dir.path(), QString::number(random.generate())});
        QVERIFY(child.waitForStarted(5000));
        QByteArray output;
        const auto startedUp = [&output] { return output.contains("\nfresh\n") || output.contains("\nresumed ")
                                              || output.startsWith("fresh\n") || output.startsWith("resumed "); };
        while (!startedUp() || !output.endsWith('\n')) {
            QVERIFY2(child.waitForReadyRead(20000), child.readAllStandardError().constData());
            output += child.readAllStandardOutput();
        }
        // What this start put back, against what the one before showed.
        QList<QByteArray> lines = output.split('\n');
        qsizetype marker = 0;
        while (!lines[marker].startsWith("fresh") && !lines[marker].startsWith("resumed "))
            ++marker;
        // Before the evening's first round nothing is kept: a fresh start is
        // right then.
        const QList<QJsonObject> expected = recent();
        const bool freshAllowed = std::any_of(expected.begin(), expected.end(),
                                              [](const QJsonObject& was) { return was.value("round").toInt() == 0; });
        if (lines[marker].startsWith("fresh")) {
            if (!expected.isEmpty() && !freshAllowed) {
                ++notAsked;
                qWarning("start %d was not asked to resume", kill);
            }
            shown.clear();
        } else {
            ++resumes;
            const QJsonObject back = parsed(lines[marker].mid(8));
            const bool same = std::any_of(expected.begin(), expected.end(), [&back](const QJsonObject& was) {
                return withoutTheClock(back) == withoutTheClock(was);
            });
            if (!same) {
                ++differing;
                qWarning("start %d put back what was not shown: %s", kill,
                         expected.isEmpty() ? "nothing was"
                                            : qPrintable(firstDifference(withoutTheClock(expected[0]),
                                                                         withoutTheClock(back))));
                if (expected.size() > 1)
                    qWarning("or, before it: %s",
                             qPrintable(firstDifference(withoutTheClock(expected[1]), withoutTheClock(back))));
                qWarning("the start before ended with:\n%s", lastOutput.right(1500).constData());
            }
            const bool running = back.value("phase").toInt() == 1;
            const int lastTick = expected.isEmpty() ? 0 : expected[0].value("time").toInt();
            if (running
                && (std::abs(back.value("time").toInt() - lastTick) > 1 || !back.value("paused").toBool()
                    || !back.value("pauseTick").toBool())) {
                ++timeOff;
                qWarning("start %d: %d seconds left, paused %d, after the last tick's %d", kill,
                         back.value("time").toInt(), int(back.value("paused").toBool()), lastTick);
            }
            shown.append(back);
        }
        if (kill == kills) {
            child.kill();
            child.waitForFinished(5000);
            break;
        }

        // Played for a random while, then killed.
        QTest::qWait(50 + int(random.bounded(650)));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());
        output += child.readAllStandardOutput();
        lastOutput = output;
        for (QByteArray& line : lastOutput.split('\n'))
            if (line.size() > 120)
                lastOutput.replace(line, line.left(120) + "...");
        lines = output.split('\n');
        // A line cut short by the kill was never told whole.
        if (!output.endsWith('\n'))
            lines.removeLast();
        QByteArray lastBox;
        for (qsizetype i = marker + 1; i < lines.size(); ++i) {
            if (lines[i].startsWith("state "))
                shown.append(parsed(lines[i].mid(6)));
            else if (lines[i].startsWith("box"))
                lastBox = lines[i];
        }
        if (!shown.isEmpty() && shown.last().value("phase").toInt() == 1)
            ++inRounds;
        else
            ++betweenRounds;
        if (lastBox.startsWith("box ") && lastBox != "box closed")
            ++boxesOpen;
        // The temporary files of writes cut short: the next start removes them.
    }
    const int rounds = shown.isEmpty() ? 0 : shown.last().value("round").toInt();
    std::printf("RELIABILITY resume-kills=%d differing=%d time-off=%d not-asked=%d resumes=%d in-rounds=%d "
                "between-rounds=%d boxes-open=%d rounds=%d\n",
                kills, differing, timeOff, notAsked, resumes, inRounds, betweenRounds, boxesOpen, rounds);
    QCOMPARE(differing, 0);
    QCOMPARE(timeOff, 0);
    QCOMPARE(notAsked, 0);
    // The kills landed in rounds, between them and with boxes open.
    QVERIFY(inRounds > 0 && betweenRounds > 0 && boxesOpen > 0);
}

QTEST_GUILESS_MAIN(CrashResumeTest)
#include "test_crash_resume.moc"
