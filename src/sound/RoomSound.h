// The room's sound: a view of the feed that plays a cue for each event the
// room should hear (see CueChoice), through the player on its own thread.
// It adds "Sound" (Ctrl+M, ticked while the cues play) and "Sound
// Settings..." to the View menu, opens the settings window, and keeps the
// settings in the program's settings file.
#pragma once

#include "feed/ShowSnapshot.h"
#include "sound/Cue.h"
#include "sound/CueChoice.h"
#include "sound/SoundSettings.h"
#include "sound/SoundWindow.h"

#include <QObject>
#include <QPointer>
#include <QThread>

class CuePlayer;
class QAction;
class QMenu;
class QWidget;
class ShowFeed;

class RoomSound : public QObject {
    Q_OBJECT
public:
    // Adds the items to `viewMenu` before the separator ahead of `before`,
    // and follows the feed from `now` on.
    RoomSound(QWidget* mainWindow, QMenu* viewMenu, QAction* before, ShowFeed& feed, const ShowSnapshot& now);
    ~RoomSound() override;

    QAction* soundItem() const { return m_soundItem; }
    QAction* settingsItem() const { return m_settingsItem; }
    // The settings window; null until it has been opened.
    SoundWindow* settingsWindow() const { return m_window; }
    const SoundSettings& settings() const { return m_settings; }
    // The output device the cues are loaded on; empty while they are silent.
    QString device() const { return m_device; }

signals:
    // A cue has been sent to be played.
    void cued(Cue cue);

private:
    void follow(const ShowSnapshot& now);
    void cue(Cue cue);
    void setOn(bool on);
    void openSettings();

    QWidget* m_mainWindow;
    ShowFeed& m_feed;
    CueChoice m_choice;
    SoundSettings m_settings;
    QThread m_thread;
    CuePlayer* m_player;
    QAction* m_soundItem;
    QAction* m_settingsItem;
    QPointer<SoundWindow> m_window;
    QString m_device;
};
