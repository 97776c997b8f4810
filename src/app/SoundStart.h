// Starts the room's sound once the main window's first frame has been
// painted, so that start-up waits neither for the sound server nor for the
// cues: the sound is a library of its own (with Qt Multimedia and what that
// brings), loaded only then. Where it cannot be loaded, the program is silent
// and says so once in the log.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QWidget;
class ShowFeed;

class SoundStart : public QObject {
    Q_OBJECT
public:
    // The room's sound will add its items to `viewMenu` before `before`.
    SoundStart(QWidget* mainWindow, QMenu* viewMenu, QAction* before, ShowFeed& feed,
               std::function<ShowSnapshot()> snapshotNow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin();

    QWidget* m_mainWindow;
    QMenu* m_viewMenu;
    QAction* m_before;
    ShowFeed& m_feed;
    std::function<ShowSnapshot()> m_snapshotNow;
    bool m_scheduled = false;
};
