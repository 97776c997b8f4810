// The cues' sounds, made here in code: short tones shaped by envelopes, as
// 16-bit mono samples at 44.1 kHz, each peaking at -1 dBFS (loud in a hall,
// never clipped), sounding from its first sample and followed by silence
// that the player may cut short without cutting the cue.
#pragma once

#include "sound/Cue.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

inline constexpr int kCueRate = 44100;
// The silence after each cue: the sound effects of Qt 6.4 drop about the
// last 100 ms of what they play.
inline constexpr int kCuePaddingMs = 200;

// The cue's samples, its padding included.
QList<qint16> CueSamples(Cue cue);
// The same as a WAV file.
QByteArray CueWave(Cue cue);
// The file name it is kept under ("correct.wav").
QString CueFileName(Cue cue);
