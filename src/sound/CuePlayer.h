// Plays the cues. It lives on a thread of its own (the room's sound starts
// it there), so that neither making and loading the cues nor feeding them to
// the sound server costs the UI thread more than a posted call: every public
// function posts its work and returns at once. The cues are written once into
// a temporary folder and each loaded into a sound effect on the chosen output
// device. With no output device, or when the chosen one goes away, the cues
// are silent and the log says so in one line; they sound again once a device
// is there.
#pragma once

#include "sound/Cue.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QMediaDevices;
class QSoundEffect;
class QTemporaryDir;

class CuePlayer : public QObject {
    Q_OBJECT
public:
    CuePlayer(float gain, const QByteArray& device);
    ~CuePlayer() override;

    // Makes the cues and loads them, once on the player's thread.
    void start();
    void play(Cue cue);
    void stopAll();
    void setGain(float gain);
    void setDevice(const QByteArray& device);

signals:
    // The cues are loaded on the device described.
    void ready(const QString& device);
    // The cues are silent.
    void silent();

private:
    void writeCues();
    void load();
    QAudioDevice chosenDevice() const;
    void outputsChanged();
    void silence(const QString& reason);
    void heardAgain();
    QSoundEffect* arm(int index);
    void playNow(int index);
    void played(QSoundEffect* effect, int index, qint64 ms);

    float m_gain;
    QByteArray m_device;
    std::unique_ptr<QTemporaryDir> m_folder;
    QMediaDevices* m_devices = nullptr;
    std::array<QSoundEffect*, kCueCount> m_effects{};
    // The sound effects playing a cue.
    QList<QSoundEffect*> m_sounding;
    // How long each cue sounds.
    std::array<qint64, kCueCount> m_soundingMs{};
    // The device the cues are loaded on; null while they are silent.
    QAudioDevice m_loadedOn;
    int m_loaded = 0;
    // The reason the cues are silent, once logged.
    QString m_silentFor;
};
