// Draws the pictures that the main window's first frame does not show once it is up.
#include "console/LateArtwork.h"

#include "console/ScreenArtwork.h"
#include "pictures/WindowIcon.h"

#include <QEvent>
#include <QWidget>

LateArtwork::LateArtwork(QWidget* window, ScreenArtwork* hostPicture)
    : QObject(window), m_window(window), m_hostPicture(hostPicture)
{
    window->installEventFilter(this);
}

bool LateArtwork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Paint && !m_scheduled) {
        // The window's own paint event opens its first frame; the queued call
        // runs once the whole frame has been painted.
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &LateArtwork::finish, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LateArtwork::finish()
{
    m_hostPicture->draw();
    m_window->setWindowIcon(WindowIcon());
    m_window->removeEventFilter(this);
}
