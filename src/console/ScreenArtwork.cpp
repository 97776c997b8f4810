// Keeps a picture drawn by the program sharp on its screen.
#include "console/ScreenArtwork.h"

#include <QEvent>
#include <QLabel>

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
    if (isDrawn() && qFuzzyCompare(m_label->pixmap().devicePixelRatio(), ratio))
        return;
    m_label->setPixmap(m_drawing(ratio));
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
            if (isDrawn())
                draw();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
