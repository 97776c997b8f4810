// A sound server of the test's own, and a recording of its sink.
#include "support/SoundServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdlib>

namespace {
// A sample counts as heard when its magnitude is at least this level.
constexpr int kHeardLevel = 800;
// 44100 / 25 = 1764 samples, which is 40 ms.
constexpr int kQuietBetween = SoundServer::kRate / 25;
} // namespace

SoundServer::SoundServer()
{
    const QString folder = m_folder.path();
    const QString socket = folder + QStringLiteral("/native");
    // Nothing may start a daemon but this: a client that finds none stays silent.
    QFile conf(folder + QStringLiteral("/client.conf"));
    if (conf.open(QIODevice::WriteOnly))
        conf.write("autospawn = no\n");
    conf.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home, runtime, config and state paths all point into the private folder, so the daemon and
    // its clients use only this folder.
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
        environment.insert(QString::fromLatin1(name), folder);
    // An inherited server address is removed, so the daemon does not reach for another server.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_daemon.setProcessEnvironment(environment);
    m_daemon.setStandardOutputFile(QProcess::nullDevice());
    m_daemon.setStandardErrorFile(folder + QStringLiteral("/daemon.log"));
    // -n skips the default setup, so the daemon has only the null sink "hall" and a native socket
    // that needs no cookie.
    m_daemon.start(QStringLiteral("pulseaudio"),
                   {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                    QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                    QStringLiteral("--load=module-null-sink sink_name=hall rate=44100 channels=2"),
                    QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    if (!m_daemon.waitForStarted(5000)) {
        m_problem = QStringLiteral("pulseaudio did not start: ") + m_daemon.errorString();
        return;
    }
    // This process, and the pactl and parec children started later, inherit these variables and so
    // reach the new daemon.
    qputenv("PULSE_SERVER", ("unix:" + socket).toLocal8Bit());
    qputenv("PULSE_CLIENTCONFIG", conf.fileName().toLocal8Bit());
    // Polls pactl info every 50 ms for up to 10 s, each call allowed 5 s; the first success
    // returns with problem() empty.
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QProcess ask;
        ask.setStandardOutputFile(QProcess::nullDevice());
        ask.setStandardErrorFile(QProcess::nullDevice());
        ask.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (ask.waitForFinished(5000) && ask.exitStatus() == QProcess::NormalExit && ask.exitCode() == 0)
            return;
        QThread::msleep(50);
    }
    m_problem = QStringLiteral("pulseaudio did not answer");
}

SoundServer::~SoundServer()
{
    // The recorder is stopped before the daemon, so parec is not left reading from a server that
    // has gone.
    m_recorder.kill();
    m_recorder.waitForFinished(3000);
    kill();
}

void SoundServer::kill()
{
    // When the daemon is already stopped this returns at once, so the destructor's call after an
    // explicit kill() does nothing more.
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    // The daemon is asked to end first and is only forced after 5 s.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(5000)) {
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
}

bool SoundServer::record()
{
    // The monitor is recorded as raw mono little-endian 16-bit, the format that take() decodes.
    m_recorder.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=hall.monitor"), QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=44100"), QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    if (!m_recorder.waitForStarted(5000))
        return false;
    // Recording once samples come.
    QDeadlineTimer deadline(5000);
    // Waits in 100 ms steps, for up to 5 s in all, until the first samples arrive; with none
    // arrived it returns false.
    while (take() == 0 && !deadline.hasExpired())
        m_recorder.waitForReadyRead(100);
    return !m_samples.isEmpty();
}

qint64 SoundServer::take()
{
    // An odd trailing byte stays in m_pending for the next call; for example, 5 bytes give 2
    // samples and keep 1 byte.
    m_pending += m_recorder.readAllStandardOutput();
    const qsizetype whole = m_pending.size() / 2;
    const auto* data = reinterpret_cast<const uchar*>(m_pending.constData());
    m_samples.reserve(m_samples.size() + whole);
    for (qsizetype i = 0; i < whole; ++i)
        m_samples.append(qint16(data[2 * i] | (data[2 * i + 1] << 8)));
    m_pending.remove(0, whole * 2);
    return m_samples.size();
}

QList<HeardSound> SoundServer::soundsIn(qint64 from, qint64 to) const
{
    QList<HeardSound> heard;
    // The range is clamped to the samples recorded, and a negative from counts as 0.
    to = std::min<qint64>(to, m_samples.size());
    // This starting value makes the first loud sample always open a new sound, since for i = 0 the
    // gap is 1765 > 1764.
    qint64 lastLoud = -kQuietBetween - 1;
    for (qint64 i = std::max<qint64>(0, from); i < to; ++i) {
        if (std::abs(int(m_samples[i])) < kHeardLevel)
            continue;
        // A loud sample more than 1764 samples after the last one opens a new sound; otherwise it
        // extends the current one. For example, loud samples at 100 and 1000 give one sound with
        // start 100 and length 901.
        if (i - lastLoud > kQuietBetween)
            heard.append({i, 0, 0});
        heard.last().length = i - heard.last().start + 1;
        lastLoud = i;
    }
    for (HeardSound& sound : heard) {
        // Crossings are counted over the first 40 ms from the start of each sound, whatever its
        // length, and are bounded by the end of the recording rather than by to.
        const qint64 end = std::min<qint64>(sound.start + kRate / 25, m_samples.size());
        for (qint64 i = sound.start + 1; i < end; ++i)
            sound.zeroCrossings += (m_samples[i - 1] < 0) != (m_samples[i] < 0);
    }
    return heard;
}
