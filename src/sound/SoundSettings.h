// The sound's settings as the program keeps them in its settings file: the
// cues on or off (View > Sound), their volume and the output device.
#pragma once

#include <QByteArray>

struct SoundSettings {
    bool on = true;
    // Percent, as the volume slider shows it: a loudness, not a gain.
    int volume = 100;
    // The output device's id; empty for the system's default output.
    QByteArray device;

    static SoundSettings load();
    void save() const;
    // The gain a sound effect takes for `volume`.
    float gain() const;

    bool operator==(const SoundSettings& other) const = default;
};
