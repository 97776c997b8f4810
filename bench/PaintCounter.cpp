// Watches the paint events of one window's widgets.
#include "PaintCounter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

PaintCounter::PaintCounter(QWidget* window) : m_window(window)
{
    // An application-wide filter sees every widget's events, so the paints of the window's
    // children reach eventFilter too.
    qApp->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    qApp->removeEventFilter(this);
}

void PaintCounter::reset()
{
    m_events = 0;
    m_names.clear();
    m_region = QRegion();
}

QStringList PaintCounter::paintedWidgets() const
{
    QStringList names = m_names;
    names.removeDuplicates();
    names.sort();
    return names;
}

qint64 PaintCounter::paintedPixels() const
{
    qint64 pixels = 0;
    // The region's rectangles do not overlap, so summing their areas counts each pixel once even
    // when several paints covered it.
    for (const QRect& rect : m_region)
        pixels += qint64(rect.width()) * rect.height();
    return pixels;
}

double PaintCounter::paintedShare() const
{
    const qint64 all = qint64(m_window->width()) * m_window->height();
    // A window of zero size gives a share of 0 instead of dividing by zero.
    return all > 0 ? double(paintedPixels()) / double(all) : 0.0;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == m_window || m_window->isAncestorOf(widget)) {
            ++m_events;
            const QString name = widget->objectName();
            m_names.append(name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name);
            const QRegion painted = static_cast<QPaintEvent*>(event)->region();
            // Each region is moved from widget coordinates to window coordinates, so regions of
            // different widgets join in one space.
            m_region += painted.translated(widget->mapTo(m_window, QPoint(0, 0)));
        }
    }
    // The event is always passed on; painting is never held back.
    return QObject::eventFilter(watched, event);
}
