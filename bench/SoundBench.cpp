// The room's cues, on the real main window with 20 players, through a sound
// server of the bench's own (a PulseAudio daemon with a null sink, its
// monitor read through parec on a thread that notes when each piece comes):
//   1. from a Correct's click to the cue's first sample at the sound server,
//      median and largest over 50 cues;
//   2. the UI thread's cost of a cue: the room's sound hearing the feed and
//      posting the cue, and a Correct's click with View > Sound ticked and
//      unticked.
#include "Median.h"

#include "feed/ShowFeed.h"
#include "sound/RoomSound.h"
#include "support/RosterBytes.h"
#include "support/ShowFixture.h"
#include "support/SoundServer.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <csignal>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using SoundClock = std::chrono::steady_clock;

constexpr int kCues = 50;
constexpr int kClicks = 200;

// The sink's monitor, each piece read with the moment it came.
class MonitorReader {
public:
    MonitorReader()
    {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        char* const arguments[] = {const_cast<char*>("parec"), const_cast<char*>("--device=hall.monitor"),
                                   const_cast<char*>("--raw"), const_cast<char*>("--format=s16le"),
                                   const_cast<char*>("--rate=44100"), const_cast<char*>("--channels=1"),
                                   const_cast<char*>("--latency-msec=2"), const_cast<char*>("--process-time-msec=1"),
                                   nullptr};
        if (posix_spawnp(&m_recorder, "parec", &actions, nullptr, arguments, environ) != 0)
            m_recorder = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        m_fd = ends[0];
        m_thread = std::thread([this] { read(); });
    }
    ~MonitorReader()
    {
        if (m_recorder > 0) {
            kill(m_recorder, SIGTERM);
            waitpid(m_recorder, nullptr, 0);
        }
        m_thread.join();
        close(m_fd);
    }

    // When the first sample above a small level after `after` sounded at the
    // server: the moment its piece came, less the samples that followed it there.
    std::optional<SoundClock::time_point> firstSoundAfter(SoundClock::time_point after)
    {
        const std::lock_guard lock(m_mutex);
        qint64 begin = 0;
        for (const Piece& piece : m_pieces) {
            const qint64 end = piece.end;
            for (qint64 i = begin; i < end; ++i) {
                if (std::abs(int(m_samples[i])) < 800)
                    continue;
                const auto sounded = piece.came - std::chrono::microseconds((end - i) * 1000000 / SoundServer::kRate);
                if (sounded > after - std::chrono::milliseconds(20))
                    return sounded;
            }
            begin = end;
        }
        return std::nullopt;
    }

private:
    struct Piece {
        SoundClock::time_point came;
        qint64 end;
    };

    void read()
    {
        char buffer[4096];
        QByteArray pending;
        for (;;) {
            const ssize_t got = ::read(m_fd, buffer, sizeof buffer);
            if (got <= 0)
                break;
            const auto came = SoundClock::now();
            pending.append(buffer, got);
            const std::lock_guard lock(m_mutex);
            const auto* data = reinterpret_cast<const uchar*>(pending.constData());
            const qsizetype whole = pending.size() / 2;
            for (qsizetype i = 0; i < whole; ++i)
                m_samples.push_back(qint16(data[2 * i] | (data[2 * i + 1] << 8)));
            pending.remove(0, whole * 2);
            m_pieces.push_back({came, qint64(m_samples.size())});
        }
    }

    pid_t m_recorder = 0;
    int m_fd = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<Piece> m_pieces;
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QStringList twentyNames()
{
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names.append(QStringLiteral("Player %1").arg(i));
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    SoundServer server;
    if (!server.problem().isEmpty()) {
        std::printf("no sound server of our own: %s\n", qPrintable(server.problem()));
        return 1;
    }
    QApplication app(argc, argv);
    ShowFixture show(CrLfLines(twentyNames()));
    // Around the room's sound, which begins to listen once the window is up.
    QElapsedTimer hearing;
    double hearingCpu = 0;
    QObject::connect(&show.window().feed(), &ShowFeed::changed, [&] {
        hearingCpu = threadCpuMs();
        hearing.start();
    });
    show.show();
    RoomSound* sound = nullptr;
    QElapsedTimer wait;
    wait.start();
    while (!(sound = show.window().findChild<RoomSound*>()) || sound->device().isEmpty()) {
        QTest::qWait(20);
        if (wait.elapsed() > 20000) {
            std::printf("the cues did not load\n");
            return 1;
        }
    }
    std::vector<double> soundWall;
    std::vector<double> soundCpu;
    QObject::connect(&show.window().feed(), &ShowFeed::changed, [&] {
        soundWall.push_back(double(hearing.nsecsElapsed()) / 1e6);
        soundCpu.push_back(threadCpuMs() - hearingCpu);
    });

    show.ui().txttime->setText(QStringLiteral("30000"));
    show.ui().cmdStart->click();
    show.ui().Timer1->stop();
    QTest::qWait(1500);

    MonitorReader monitor;
    QTest::qWait(500);
    std::vector<double> latency;
    for (int cue = 0; cue < kCues; ++cue) {
        const auto clicked = SoundClock::now();
        show.ui().right->click();
        QTest::qWait(700);
        if (const auto sounded = monitor.firstSoundAfter(clicked))
            latency.push_back(double(std::chrono::duration_cast<std::chrono::microseconds>(*sounded - clicked).count())
                              / 1000.0);
    }
    std::printf("click to first sample at the sound server: median %6.2f ms, largest %6.2f ms (%zu of %d cues heard)\n",
                Median(latency), Percentile(latency, 1), latency.size(), kCues);
    std::printf("the room's sound on the UI thread, feed to cue posted: median %6.3f ms, largest %6.3f ms"
                " (processor time: median %6.3f ms)\n",
                Median(soundWall), Percentile(soundWall, 1), Median(soundCpu));

    // A Correct's click, the cue's part with it, with Sound ticked and unticked.
    std::vector<double> on;
    std::vector<double> off;
    for (int click = 0; click < 2 * kClicks; ++click) {
        const bool ticked = click % 2 == 0;
        if (sound->soundItem()->isChecked() != ticked)
            sound->soundItem()->trigger();
        const double before = threadCpuMs();
        show.ui().right->click();
        (ticked ? on : off).push_back(threadCpuMs() - before);
        QTest::qWait(ticked ? 30 : 5);
    }
    std::printf("Correct's click (processor time), Sound ticked: median %6.3f ms; unticked: median %6.3f ms;"
                " the cue's part: %+6.3f ms\n",
                Median(on), Median(off), Median(on) - Median(off));
    return 0;
}
