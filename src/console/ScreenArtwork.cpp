// Keeps a picture drawn by the program sharp on its screen.
#include "console/ScreenArtwork.h"

#include <QEvent>
#include <QLabel>

// Parented to the label, so it is deleted with it; the filter lets it see the label's show and
// screen events.
ScreenArtwork::ScreenArtwork(QLabel* label, Drawing drawing)
    : QObject(label), m_label(label), m_drawing(drawing)
{
    label->installEventFilter(this);
}

bool ScreenArtwork::isDrawn() const
{
    return !m_label->pixmap().isNull();
}

void ScreenArtwork::draw()
{
    const qreal ratio = m_label->devicePixelRatioF();
    // Nothing is drawn again while the pixmap already matches both the screen's ratio and the
    // zoom.
    if (isDrawn() && qFuzzyCompare(m_label->pixmap().devicePixelRatio(), ratio)
        && qFuzzyCompare(m_drawnZoom, m_zoom))
        return;
    m_drawnZoom = m_zoom;
    if (m_zoom == 1.0) {
        m_label->setPixmap(m_drawing(ratio));
        return;
    }
    // Drawn with as many pixels as the zoomed picture covers, so it stays sharp.
    QPixmap zoomed = m_drawing(ratio * m_zoom);
    // Marked with the screen's ratio rather than ratio times zoom, so it takes zoom times the
    // room: at ratio 2 and zoom 1.5 it is drawn for 3 and shown half as large again.
    zoomed.setDevicePixelRatio(ratio);
    m_label->setPixmap(zoomed);
}

void ScreenArtwork::setZoom(qreal zoom)
{
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    m_zoom = zoom;
    // Before the first draw only the zoom is kept; the Show event draws it then.
    if (isDrawn())
        draw();
}

bool ScreenArtwork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_label) {
        switch (event->type()) {
        case QEvent::Show:
            draw();
            break;
        case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        case QEvent::DevicePixelRatioChange:
#endif
            // A picture not drawn yet waits for Show rather than being drawn for a hidden label.
            if (isDrawn())
                draw();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
