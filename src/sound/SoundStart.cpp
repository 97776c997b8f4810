// Starts the room's sound after the main window's first frame.
#include "sound/SoundStart.h"

#include "sound/RoomSound.h"

#include <QEvent>
#include <QWidget>

SoundStart::SoundStart(QWidget* mainWindow, QMenu* viewMenu, QAction* before, ShowFeed& feed,
                       std::function<ShowSnapshot()> snapshotNow)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_viewMenu(viewMenu), m_before(before), m_feed(feed),
      m_snapshotNow(std::move(snapshotNow))
{
    mainWindow->installEventFilter(this);
}

bool SoundStart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Paint && !m_scheduled) {
        // The window's own paint event opens its first frame; the queued call
        // runs once the whole frame has been painted.
        m_scheduled = true;
        m_mainWindow->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &SoundStart::begin, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void SoundStart::begin()
{
    new RoomSound(m_mainWindow, m_viewMenu, m_before, m_feed, m_snapshotNow());
    deleteLater();
}
