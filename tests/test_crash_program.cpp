// The working roster file survives the program being killed at any moment of a
// roster edit: the real main window, driven through its real menus, prompts and
// save dialog (tests/tools/show_driver.cpp), is killed with SIGKILL again and
// again during Set Players, Add Player and Save Player List, and after every
// kill the file holds the roster from before the edit under way or the one it
// was making (during Set Players: the names taken so far), byte for byte.
#include "support/CrashRosters.h"
#include "support/KillRun.h"
#include "support/RosterBytes.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

enum class Edit { SetPlayers, AddPlayer, SavePlayerList };

// About how long each of the driver's six steps takes on a slow machine.
constexpr int kStepMicroseconds[6] = {150000, 30000, 40000, 350000, 30000, 40000};

// The driver's cycle of six steps: what each is and the roster it leaves.
Edit editOf(qint64 step)
{
    switch (step % 3) {
    case 0:
        return Edit::SetPlayers;
    case 1:
        return Edit::AddPlayer;
    default:
        return Edit::SavePlayerList;
    }
}

QStringList rosterAfter(qint64 step)
{
    const QStringList set = step % 6 < 3 ? CrashRosterB() : CrashRosterNineteen();
    return editOf(step) == Edit::SetPlayers ? set : set + QStringList{QStringLiteral("Kim")};
}

// The last step the driver announced before it was killed; -1 for none.
qint64 lastStep(const QByteArray& output)
{
    qint64 step = -1;
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith("step "))
            step = line.mid(5).toLongLong();
    return step;
}

// Whether the file is what the step may leave at any moment: the roster from
// before it, or the one it makes; Set Players writes the names one by one, so
// also any first part of its roster but none.
bool wholeRoster(const QByteArray& file, const QStringList& before, const QStringList& after, Edit edit)
{
    if (file == CrLfLines(before) || file == CrLfLines(after))
        return true;
    if (edit == Edit::SetPlayers)
        for (qsizetype taken = 1; taken < after.size(); ++taken)
            if (file == CrLfLines(after.first(taken)))
                return true;
    return false;
}

} // namespace

class CrashProgramTest : public QObject {
    Q_OBJECT
private slots:
    void killedDuringRosterEditsLosesNothing();
};

void CrashProgramTest::killedDuringRosterEditsLosesNothing()
{
    const KillRun run = KillRunFromEnvironment("QUANDREL_SHOW_DRIVER", "QUANDREL_PROGRAM_KILLS", 200, 60);
    if (run.program.isEmpty())
        QSKIP("QUANDREL_SHOW_DRIVER names the driver program; CTest sets it");
    const QString& driver = run.program;
    const int kills = run.kills;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quandrel.txt"));
    const QString lists = dir.filePath(QStringLiteral("lists"));
    const QString saved = lists + QStringLiteral("/Kill.txt");
    QVERIFY(QDir().mkpath(lists));
    WriteBytes(path, CrLfLines(rosterAfter(5)));

    QRandomGenerator random(20261213);
    int lost = 0;
    int leftovers = 0;
    QMap<Edit, int> landed;
    for (int kill = 0; kill < kills; ++kill) {
        const QByteArray atStart = ReadBytes(path);
        QProcess child;
        child.setProcessEnvironment(run.environment);
        child.start(driver, {path, lists});
        QVERIFY(child.waitForStarted(5000));
        QByteArray output;
        while (!output.contains("ready\n")) {
            QVERIFY2(child.waitForReadyRead(10000), child.readAllStandardError().constData());
            output += child.readAllStandardOutput();
        }
        // At a random moment of one step, each step in turn: the kill waits for
        // the step to be announced, then for up to about as long as it takes.
        const int target = kill % 6;
        const QByteArray announced = QByteArray("step ") + QByteArray::number(target) + '\n';
        while (!output.contains(announced) && child.waitForReadyRead(10000))
            output += child.readAllStandardOutput();
        QThread::usleep(random.bounded(kStepMicroseconds[target]));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(5000));
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());
        output += child.readAllStandardOutput();

        const qint64 step = lastStep(output);
        if (step < 0)
            continue; // killed before the first edit began
        const Edit edit = editOf(step);
        ++landed[edit];
        const QByteArray file = ReadBytes(path);
        const bool whole = step == 0 ? (file == atStart || wholeRoster(file, {}, rosterAfter(0), edit))
                                     : wholeRoster(file, rosterAfter(step - 1), rosterAfter(step), edit);
        if (!whole) {
            ++lost;
            qWarning("kill %d during step %lld left %lld bytes: %s", kill, step, qint64(file.size()),
                     file.left(60).toHex(' ').constData());
        }
        // The list saved from the dialog is whole too, whenever it is there.
        const QByteArray list = ReadBytes(saved);
        if (QFileInfo::exists(saved) && list != CrLfLines(rosterAfter(2)) && list != CrLfLines(rosterAfter(5))) {
            ++lost;
            qWarning("kill %d during step %lld left a torn saved list", kill, step);
        }
        // Temporary files of writes cut short; the program's next start
        // removes them, and so does this test.
        for (const QString& folder : {dir.path(), lists}) {
            for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files)) {
                if (entry.fileName().contains(QStringLiteral(".txt."))) {
                    ++leftovers;
                    QFile::remove(entry.filePath());
                }
            }
        }
    }
    std::printf("RELIABILITY program-kills=%d lost=%d set-players=%d add-player=%d save-player-list=%d "
                "leftovers=%d\n",
                kills, lost, landed[Edit::SetPlayers], landed[Edit::AddPlayer], landed[Edit::SavePlayerList],
                leftovers);
    QCOMPARE(lost, 0);
    // Kills landed in every kind of edit.
    QVERIFY(landed[Edit::SetPlayers] > 0 && landed[Edit::AddPlayer] > 0 && landed[Edit::SavePlayerList] > 0);
}

QTEST_GUILESS_MAIN(CrashProgramTest)
#include "test_crash_program.moc"
