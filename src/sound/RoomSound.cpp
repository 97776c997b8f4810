// The room's sound: cues from the feed, the View menu's items and the settings.
#include "sound/RoomSound.h"

#include "feed/ShowFeed.h"
#include "sound/CuePlayer.h"
#include "sound/SoundWindow.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {
// The verdict that follows the clock's 0 waits for its buzzer to end.
constexpr int kVerdictAfterTimeUpMs = 900;
} // namespace

RoomSound::RoomSound(QWidget* mainWindow, QMenu* viewMenu, QAction* before, ShowFeed& feed, const ShowSnapshot& now)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_feed(feed), m_choice(now), m_settings(SoundSettings::load()),
      m_player(new CuePlayer(m_settings.gain(), m_settings.device))
{
    m_thread.setObjectName(QStringLiteral("sound"));
    m_player->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    connect(m_player, &CuePlayer::ready, this, [this](const QString& device) { m_device = device; });
    connect(m_player, &CuePlayer::silent, this, [this] { m_device.clear(); });
    m_thread.start();
    m_player->start();

    m_soundItem = new QAction(tr("Sound"), viewMenu);
    m_soundItem->setObjectName(QStringLiteral("sound"));
    m_soundItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    m_soundItem->setShortcutContext(Qt::WindowShortcut);
    m_soundItem->setCheckable(true);
    m_soundItem->setChecked(m_settings.on);
    m_settingsItem = new QAction(tr("Sound Settings..."), viewMenu);
    m_settingsItem->setObjectName(QStringLiteral("soundsettings"));
    // Among the items added to the program, after a separator of their own
    // and before the audience display's.
    const QList<QAction*> items = viewMenu->actions();
    const qsizetype at = items.indexOf(before);
    QAction* separator = at > 0 && items.at(at - 1)->isSeparator() ? items.at(at - 1) : before;
    auto* ownSeparator = new QAction(viewMenu);
    ownSeparator->setSeparator(true);
    viewMenu->insertActions(separator, {ownSeparator, m_soundItem, m_settingsItem});
    // The menu's shortcuts reach the window from wherever its focus is.
    mainWindow->addAction(m_soundItem);

    connect(m_soundItem, &QAction::toggled, this, &RoomSound::setOn);
    connect(m_settingsItem, &QAction::triggered, this, &RoomSound::openSettings);
    connect(&feed, &ShowFeed::changed, this, [this](const ShowSnapshot& shot) { follow(shot); });
}

RoomSound::~RoomSound()
{
    m_thread.quit();
    m_thread.wait();
}

void RoomSound::follow(const ShowSnapshot& now)
{
    const QList<Cue> cues = m_choice.follow(now, m_feed.event());
    if (!m_settings.on)
        return;
    for (Cue each : cues) {
        if (each == Cue::Verdict && cues.contains(Cue::TimeUp))
            QTimer::singleShot(kVerdictAfterTimeUpMs, this, [this] {
                if (m_settings.on)
                    cue(Cue::Verdict);
            });
        else
            cue(each);
    }
}

void RoomSound::cue(Cue cue)
{
    m_player->play(cue);
    emit cued(cue);
}

void RoomSound::setOn(bool on)
{
    m_settings.on = on;
    m_settings.save();
    if (!on)
        m_player->stopAll();
}

void RoomSound::openSettings()
{
    if (!m_window) {
        m_window = new SoundWindow(m_settings, m_mainWindow);
        connect(m_window, &SoundWindow::volumeChosen, this, [this](int volume) {
            m_settings.volume = volume;
            m_settings.save();
            m_player->setGain(m_settings.gain());
        });
        connect(m_window, &SoundWindow::deviceChosen, this, [this](const QByteArray& device) {
            m_settings.device = device;
            m_settings.save();
            m_player->setDevice(device);
        });
        connect(m_window, &SoundWindow::testAsked, this, [this] { cue(Cue::Correct); });
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// What the program calls once it has loaded this library: the room's sound
// over its main window, kept by that window.
extern "C" Q_DECL_EXPORT void QuandrelStartRoomSound(QWidget* mainWindow, QMenu* viewMenu, QAction* before,
                                                      ShowFeed& feed, const ShowSnapshot& now)
{
    new RoomSound(mainWindow, viewMenu, before, feed, now);
}
