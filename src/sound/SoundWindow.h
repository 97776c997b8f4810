// The "Sound Settings" window: the cues' volume, the output device (the
// system's default, a laptop's speakers, the hall's interface) and "Test",
// which plays a cue. It shows the settings it is given and tells each change;
// the room's sound keeps them.
#pragma once

#include "sound/SoundSettings.h"

#include <QWidget>

class QComboBox;
class QMediaDevices;
class QPushButton;
class QSlider;

class SoundWindow : public QWidget {
    Q_OBJECT
public:
    SoundWindow(const SoundSettings& settings, QWidget* parent);

    QSlider* volumeSlider() const { return m_volume; }
    QComboBox* deviceBox() const { return m_device; }
    QPushButton* testButton() const { return m_test; }

signals:
    void volumeChosen(int volume);
    void deviceChosen(const QByteArray& device);
    void testAsked();

private:
    void listDevices();

    QSlider* m_volume;
    QComboBox* m_device;
    QPushButton* m_test;
    QMediaDevices* m_devices;
    QByteArray m_chosen;
};
