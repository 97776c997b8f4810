// Runs a call once a window's first frame has been painted.
#include "app/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void FirstFrame::after(QWidget* window, std::function<void()> call, int latestMs)
{
    // A window on the screen has had its first frame.
    if (window->windowHandle() && window->windowHandle()->isExposed()) {
        call();
        return;
    }
    new FirstFrame(window, std::move(call), latestMs);
}

FirstFrame::FirstFrame(QWidget* window, std::function<void()> call, int latestMs)
    : QObject(window), m_window(window), m_call(std::move(call))
{
    window->installEventFilter(this);
    QTimer::singleShot(latestMs, this, &FirstFrame::run);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The window's own paint event opens its first frame; the children are
    // painted and the frame is flushed within the same repaint, so the queued
    // call runs once the whole frame is done.
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &FirstFrame::run, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::run()
{
    if (m_ran)
        return;
    m_ran = true;
    m_window->removeEventFilter(this);
    // Taken out first: the call may open a modal box, during which this must
    // not run again or be deleted.
    const std::function<void()> call = std::move(m_call);
    deleteLater();
    call();
}
