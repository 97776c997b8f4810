// A sound server of the test's own: a PulseAudio daemon with one null sink,
// in a runtime folder of its own, started by the test and stopped after it,
// which this process's sound then reaches (and no other); and a recording of
// what the sink plays, from its monitor through parec, 16-bit mono at 44.1 kHz.
#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <memory>

// A stretch of sound in a recording, in samples.
struct HeardSound {
    qint64 start = 0;
    qint64 length = 0;
    int zeroCrossings = 0; // in its first 40 ms: its pitch

    bool operator==(const HeardSound& other) const = default;
};

class SoundServer {
public:
    static constexpr int kRate = 44100;

    // Starts the daemon and points this process's sound at it.
    SoundServer();
    // Stops the recording and the daemon.
    ~SoundServer();

    // Empty once the daemon answers; why not, otherwise.
    QString problem() const { return m_problem; }
    // Records the sink from now on.
    bool record();
    // Reads what the recording has brought so far; the samples recorded.
    qint64 take();
    const QList<qint16>& samples() const { return m_samples; }
    // The sounds recorded in [from, to): stretches above a small level,
    // apart by at least 40 ms of quiet.
    QList<HeardSound> soundsIn(qint64 from, qint64 to) const;
    // Stops the daemon at once, as a device taken away.
    void kill();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QProcess m_recorder;
    QList<qint16> m_samples;
    QByteArray m_pending;
    QString m_problem;
};
