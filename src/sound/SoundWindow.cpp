// The "Sound Settings" window.
#include "sound/SoundWindow.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

// m_chosen starts as the saved device so that listDevices selects it, and it stays the same
// through each rebuild of the box.
SoundWindow::SoundWindow(const SoundSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), m_volume(new QSlider(Qt::Horizontal, this)), m_device(new QComboBox(this)),
      m_test(new QPushButton(tr("Test"), this)), m_devices(new QMediaDevices(this)), m_chosen(settings.device)
{
    setObjectName(QStringLiteral("soundsettings"));
    setWindowTitle(tr("Sound Settings"));
    setAccessibleName(tr("Sound Settings"));

    m_volume->setObjectName(QStringLiteral("soundvolume"));
    m_volume->setAccessibleName(tr("Volume"));
    // The range matches the 0 to 100 that loading clamps the saved volume to; Page Up and Page
    // Down move it by ten percent.
    m_volume->setRange(0, 100);
    m_volume->setPageStep(10);
    m_volume->setValue(settings.volume);
    m_device->setObjectName(QStringLiteral("sounddevice"));
    m_device->setAccessibleName(tr("Output device"));
    m_test->setObjectName(QStringLiteral("soundtest"));
    m_test->setAccessibleName(tr("Test"));
    m_test->setAccessibleDescription(tr("Plays a cue at this volume on this device"));

    auto* volumeLabel = new QLabel(tr("&Volume:"), this);
    // The buddy lets the label's mnemonic (Alt+V, and Alt+O below) move focus to its control.
    volumeLabel->setBuddy(m_volume);
    auto* deviceLabel = new QLabel(tr("&Output device:"), this);
    deviceLabel->setBuddy(m_device);
    auto* form = new QFormLayout;
    form->addRow(volumeLabel, m_volume);
    form->addRow(deviceLabel, m_device);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->setObjectName(QStringLiteral("soundclose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_test);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    listDevices();
    // Outputs plugged in or removed while the window is open rebuild the list, and the chosen
    // device stays selected.
    connect(m_devices, &QMediaDevices::audioOutputsChanged, this, &SoundWindow::listDevices);
    connect(m_volume, &QSlider::valueChanged, this, &SoundWindow::volumeChosen);
    // activated fires only on a user's choice, not on setCurrentIndex, so the rebuild in
    // listDevices never reports a device as chosen.
    connect(m_device, &QComboBox::activated, this, [this](int index) {
        m_chosen = m_device->itemData(index).toByteArray();
        emit deviceChosen(m_chosen);
    });
    connect(m_test, &QPushButton::clicked, this, &SoundWindow::testAsked);
    connect(close, &QDialogButtonBox::rejected, this, &QWidget::close);
}

// The system's default first, then every output the sound server offers; a
// chosen device that is not there stays in the list as missing.
void SoundWindow::listDevices()
{
    // The current choice lives in m_chosen, not in the box, so clearing the box loses nothing.
    m_device->clear();
    m_device->addItem(tr("System default"), QByteArray());
    for (const QAudioDevice& device : QMediaDevices::audioOutputs())
        m_device->addItem(device.description(), device.id());
    // An empty m_chosen matches the System default entry, so the system's default needs no extra
    // item.
    int chosen = m_device->findData(m_chosen);
    if (chosen < 0) {
        // A saved id of an interface that is now unplugged stays listed at the end and selected,
        // so the setting is not dropped silently.
        m_device->addItem(tr("%1 (not connected)").arg(QString::fromUtf8(m_chosen)), m_chosen);
        chosen = m_device->count() - 1;
    }
    m_device->setCurrentIndex(chosen);
}
