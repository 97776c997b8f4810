// Opens and closes the audience display from the View menu's "Audience
// Display" item, keeping the tick in step with the window, and feeds it the
// show: the snapshot of the moment when it opens, then every snapshot of the
// feed. While it is open, F11 in the main window toggles its full screen.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QObject>
#include <QPointer>

#include <functional>

class AudienceDisplay;
class QAction;
class QWidget;
class ShowFeed;

class AudienceSwitch : public QObject {
    Q_OBJECT
public:
    AudienceSwitch(QWidget* mainWindow, QAction* item, ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow);
    // Closes the display (keeping its place) and deletes it with the main window.
    ~AudienceSwitch() override;

    // The open display; none while it is closed.
    AudienceDisplay* display() const;
    QAction* fullScreenKey() const { return m_fullScreenKey; }

private:
    void setOpen(bool open);

    QWidget* m_mainWindow;
    QAction* m_item;
    QAction* m_fullScreenKey;
    ShowFeed& m_feed;
    std::function<ShowSnapshot()> m_snapshotNow;
    QPointer<AudienceDisplay> m_display;
};
