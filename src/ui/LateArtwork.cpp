// Draws the pictures that the main window's first frame does not show once it is up.
#include "ui/LateArtwork.h"

#include "ui/HostPicture.h"
#include "ui/WindowIcon.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

LateArtwork::LateArtwork(QWidget* window, QLabel* hostPicture)
    : QObject(window), m_window(window), m_hostPicture(hostPicture)
{
    window->installEventFilter(this);
    hostPicture->installEventFilter(this);
}

bool LateArtwork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_hostPicture && event->type() == QEvent::Show) {
        drawHostPicture();
    } else if (watched == m_window && event->type() == QEvent::Paint && !m_scheduled) {
        // The window's own paint event opens its first frame; the queued call
        // runs once the whole frame has been painted.
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &LateArtwork::finish, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void LateArtwork::drawHostPicture()
{
    if (m_hostPicture->pixmap().isNull())
        m_hostPicture->setPixmap(HostPicture());
}

void LateArtwork::finish()
{
    drawHostPicture();
    m_window->setWindowIcon(WindowIcon());
    m_window->removeEventFilter(this);
    m_hostPicture->removeEventFilter(this);
}
