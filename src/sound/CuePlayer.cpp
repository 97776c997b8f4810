// Plays the cues on the player's own thread.
#include "sound/CuePlayer.h"

#include "sound/CueSynthesis.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <utility>

CuePlayer::CuePlayer(float gain, const QByteArray& device) : m_gain(gain), m_device(device) {}

CuePlayer::~CuePlayer() = default;

void CuePlayer::start()
{
    QMetaObject::invokeMethod(this, [this] {
        writeCues();
        m_devices = new QMediaDevices(this);
        connect(m_devices, &QMediaDevices::audioOutputsChanged, this, &CuePlayer::outputsChanged);
        load();
    });
}

void CuePlayer::play(Cue cue)
{
    QMetaObject::invokeMethod(this, [this, cue] { playNow(int(cue)); });
}

void CuePlayer::stopAll()
{
    QMetaObject::invokeMethod(this, [this] {
        for (QSoundEffect* effect : std::exchange(m_sounding, {})) {
            effect->stop();
            effect->deleteLater();
        }
    });
}

void CuePlayer::setGain(float gain)
{
    QMetaObject::invokeMethod(this, [this, gain] {
        m_gain = gain;
        for (QSoundEffect* effect : m_effects)
            if (effect)
                effect->setVolume(gain);
        for (QSoundEffect* effect : m_sounding)
            effect->setVolume(gain);
    });
}

void CuePlayer::setDevice(const QByteArray& device)
{
    QMetaObject::invokeMethod(this, [this, device] {
        if (device == m_device)
            return;
        m_device = device;
        load();
    });
}

void CuePlayer::writeCues()
{
    m_folder = std::make_unique<QTemporaryDir>();
    if (!m_folder->isValid()) {
        silence(QStringLiteral("no temporary folder for the cues (%1)").arg(m_folder->errorString()));
        return;
    }
    for (int index = 0; index < kCueCount; ++index) {
        m_soundingMs[index] = (CueSamples(Cue(index)).size() * 1000 / kCueRate) - kCuePaddingMs;
        QFile file(m_folder->filePath(CueFileName(Cue(index))));
        if (!file.open(QIODevice::WriteOnly) || file.write(CueWave(Cue(index))) < 0) {
            silence(QStringLiteral("the cues could not be written (%1)").arg(file.errorString()));
            m_folder.reset();
            return;
        }
    }
}

QAudioDevice CuePlayer::chosenDevice() const
{
    if (m_device.isEmpty())
        return QMediaDevices::defaultAudioOutput();
    for (const QAudioDevice& device : QMediaDevices::audioOutputs())
        if (device.id() == m_device)
            return device;
    return QAudioDevice();
}

void CuePlayer::load()
{
    for (QSoundEffect*& effect : m_effects) {
        delete effect;
        effect = nullptr;
    }
    for (QSoundEffect* effect : std::exchange(m_sounding, {}))
        effect->deleteLater();
    m_loadedOn = QAudioDevice();
    m_loaded = 0;
    if (!m_folder)
        return;
    const QAudioDevice device = chosenDevice();
    if (device.isNull()) {
        silence(m_device.isEmpty() ? QStringLiteral("no sound output device")
                                   : QStringLiteral("the chosen sound output device is not there"));
        return;
    }
    m_loadedOn = device;
    for (int index = 0; index < kCueCount; ++index)
        m_effects[index] = arm(index);
    m_silentFor.clear();
}

// A sound effect loaded with the cue, ready to play once. Each cue plays on
// a sound effect of its own, another armed at once for the next time: a
// sound effect played again and again stops sounding after a few times.
QSoundEffect* CuePlayer::arm(int index)
{
    auto* effect = new QSoundEffect(m_loadedOn, this);
    effect->setVolume(m_gain);
    effect->setSource(QUrl::fromLocalFile(m_folder->filePath(CueFileName(Cue(index)))));
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] {
        if (effect->status() == QSoundEffect::Error)
            silence(QStringLiteral("the cues could not be played"));
        else if (effect->status() == QSoundEffect::Ready && ++m_loaded == kCueCount)
            emit ready(m_loadedOn.description());
    });
    return effect;
}

void CuePlayer::playNow(int index)
{
    QSoundEffect* effect = m_effects[index];
    if (!effect)
        return;
    m_effects[index] = arm(index);
    m_sounding.append(effect);
    QElapsedTimer since;
    since.start();
    connect(effect, &QSoundEffect::playingChanged, this, [this, effect, index, since] {
        if (!effect->isPlaying())
            played(effect, index, since.elapsed());
    });
    // Gone in any case well after its end.
    QTimer::singleShot(m_soundingMs[index] + 3000, effect, [this, effect, index] { played(effect, index, -1); });
    effect->play();
}

// A cue that stops well before its end has lost its device: the sound server
// has gone. One played to its end after that says it is back.
void CuePlayer::played(QSoundEffect* effect, int index, qint64 ms)
{
    if (!m_sounding.removeOne(effect))
        return;
    effect->deleteLater();
    if (ms < 0)
        return;
    if (ms < m_soundingMs[index] / 2)
        silence(QStringLiteral("the sound output device has gone"));
    else if (!m_silentFor.isEmpty())
        heardAgain();
}

// A device plugged in or taken away: the cues follow the chosen device, or
// the system's default.
void CuePlayer::outputsChanged()
{
    const QAudioDevice device = chosenDevice();
    if (device == m_loadedOn && !device.isNull())
        return;
    if (device.isNull() && m_loadedOn.isNull())
        return;
    load();
}

// A cue played to its end after the device had gone: it is back.
void CuePlayer::heardAgain()
{
    m_silentFor.clear();
    qInfo().noquote() << QStringLiteral("Sound: the cues play again on %1.").arg(m_loadedOn.description());
    emit ready(m_loadedOn.description());
}

void CuePlayer::silence(const QString& reason)
{
    if (!m_silentFor.isEmpty())
        return;
    m_silentFor = reason;
    emit silent();
    qWarning().noquote() << QStringLiteral("Sound: %1; the cues are silent.").arg(reason);
}
