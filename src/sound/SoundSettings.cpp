// The sound's settings in the program's settings file.
#include "sound/SoundSettings.h"

#include "files/ProgramSettings.h"

#include <QAudio>
#include <QString>

#include <algorithm>

namespace {
const QString kSoundOn = QStringLiteral("sound/on");
const QString kSoundVolume = QStringLiteral("sound/volume");
const QString kSoundDevice = QStringLiteral("sound/device");
} // namespace

SoundSettings SoundSettings::load()
{
    const auto settings = ProgramSettings();
    SoundSettings kept;
    // A settings file with no entry yet plays the cues.
    kept.on = settings->value(kSoundOn, true).toBool();
    // A value edited outside the program is held to the slider's range: a stored 150 reads as 100,
    // and -5 as 0.
    kept.volume = std::clamp(settings->value(kSoundVolume, 100).toInt(), 0, 100);
    kept.device = settings->value(kSoundDevice).toByteArray();
    return kept;
}

void SoundSettings::save() const
{
    const auto settings = ProgramSettings();
    settings->setValue(kSoundOn, on);
    settings->setValue(kSoundVolume, volume);
    settings->setValue(kSoundDevice, device);
}

float SoundSettings::gain() const
{
    // The slider's percent is taken as a logarithmic loudness and converted to the linear gain a
    // player applies; 100 gives 1.0 and 0 gives silence.
    return QAudio::convertVolume(volume / 100.0f, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
}
