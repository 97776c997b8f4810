// The cues' sounds, made in code.
#include "sound/CueSynthesis.h"

#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kCuePeak = 0.891; // -1 dBFS
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One note: a frequency held for a while from a start time, with its tone
// (the strength of the 2nd to 5th harmonics, or odd harmonics for a buzzer)
// and how fast it dies away.
struct CueNote {
    double start;    // seconds
    double length;   // seconds
    double hertz;
    double glide;    // the frequency at the end, as a multiple of `hertz`
    double decay;    // per second; 0 holds the note
    bool buzz;       // odd harmonics: a hard, reedy tone
    double level;
};

std::vector<CueNote> notesOf(Cue cue)
{
    switch (cue) {
    case Cue::RoundStart: // a rising call: three notes and a held fourth
        return {{0.00, 0.16, 523.25, 1, 4, false, 1}, {0.14, 0.16, 659.26, 1, 4, false, 1},
                {0.28, 0.16, 783.99, 1, 4, false, 1}, {0.42, 0.60, 1046.50, 1, 3, false, 1},
                {0.42, 0.60, 523.25, 1, 3, false, 0.5}};
    case Cue::Correct: // two bright rising notes
        return {{0.00, 0.12, 1318.51, 1, 8, false, 1}, {0.10, 0.30, 1760.00, 1, 7, false, 1}};
    case Cue::Wrong: // a low falling buzz
        return {{0.00, 0.45, 196.00, 0.8, 2, true, 1}};
    case Cue::Bank: // a bell struck twice
        return {{0.00, 0.35, 1567.98, 1, 9, false, 1}, {0.00, 0.35, 3951.07, 1, 14, false, 0.35},
                {0.12, 0.45, 2093.00, 1, 7, false, 1}, {0.12, 0.45, 5274.04, 1, 12, false, 0.3}};
    case Cue::Tick: // a short wooden knock
        return {{0.00, 0.06, 1000.00, 0.9, 60, false, 1}};
    case Cue::LastTick: // the same, higher and a little longer
        return {{0.00, 0.09, 1500.00, 0.9, 45, false, 1}};
    case Cue::TimeUp: // a long buzzer
        return {{0.00, 0.90, 220.00, 1, 0.8, true, 1}, {0.00, 0.90, 233.08, 1, 0.8, true, 0.6}};
    case Cue::Verdict: // three falling notes, the last held
        return {{0.00, 0.28, 392.00, 1, 3, false, 1}, {0.30, 0.28, 369.99, 1, 3, false, 1},
                {0.60, 0.80, 349.23, 1, 2, false, 1}, {0.60, 0.80, 174.61, 1, 2, false, 0.6}};
    case Cue::Farewell: // a slow fall, an octave down
        return {{0.00, 1.10, 880.00, 0.5, 1.5, false, 1}, {0.00, 1.10, 1320.00, 0.5, 2, false, 0.3}};
    }
    return {};
}

// The note's sound at `t` seconds into it: a 3 ms rise, its decay, and a
// 20 ms fall at its end so that it stops without a click.
double noteAt(const CueNote& note, double t, double& phase)
{
    const double along = t / note.length;
    const double hertz = note.hertz * std::pow(note.glide, along);
    phase += kTwoPi * hertz / kCueRate;
    double wave = 0;
    if (note.buzz) {
        for (int k = 1; k <= 15 && k * hertz < kCueRate / 2.0; k += 2)
            wave += std::sin(k * phase) / k;
    } else {
        wave = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
    }
    const double rise = std::min(1.0, t / 0.003);
    const double fall = std::min(1.0, (note.length - t) / 0.02);
    return wave * rise * fall * std::exp(-note.decay * t) * note.level;
}

} // namespace

QList<qint16> CueSamples(Cue cue)
{
    const std::vector<CueNote> notes = notesOf(cue);
    double seconds = 0;
    for (const CueNote& note : notes)
        seconds = std::max(seconds, note.start + note.length);
    const int sounding = int(std::ceil(seconds * kCueRate));
    std::vector<double> mix(sounding, 0.0);
    for (const CueNote& note : notes) {
        double phase = 0;
        const int first = int(note.start * kCueRate);
        const int count = int(note.length * kCueRate);
        for (int i = 0; i < count && first + i < sounding; ++i)
            mix[first + i] += noteAt(note, double(i) / kCueRate, phase);
    }
    double loudest = 0;
    for (double value : mix)
        loudest = std::max(loudest, std::abs(value));
    const double gain = loudest > 0 ? kCuePeak * 32767.0 / loudest : 0;
    QList<qint16> samples(sounding + kCueRate * kCuePaddingMs / 1000, 0);
    for (int i = 0; i < sounding; ++i)
        samples[i] = qint16(std::lround(std::clamp(mix[i] * gain, -32767.0, 32767.0)));
    return samples;
}

QByteArray CueWave(Cue cue)
{
    const QList<qint16> samples = CueSamples(cue);
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(kCueRate) << quint32(kCueRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    for (qint16 sample : samples)
        out << sample;
    return wave;
}

QString CueFileName(Cue cue)
{
    static const char* const names[kCueCount] = {"roundstart", "correct", "wrong",   "bank",    "tick",
                                                 "lasttick",   "timeup",  "verdict", "farewell"};
    return QString::fromLatin1(names[int(cue)]) + QStringLiteral(".wav");
}
