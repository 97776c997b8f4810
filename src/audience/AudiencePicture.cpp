// A picture drawn by the program, as large as its place allows.
#include "audience/AudiencePicture.h"

#include <QPainter>

// Only displays: no focus and mouse events pass through.
AudiencePicture::AudiencePicture(const char* name, const QString& accessibleName, Drawing drawing,
                                 QSize naturalSize, QWidget* parent)
    : QWidget(parent), m_drawing(drawing), m_naturalSize(naturalSize)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect AudiencePicture::pictureRect() const
{
    // Largest size of the natural shape inside the widget, centred; example: natural 400 x 200 in
    // 1000 x 800 gives 1000 x 500 at y 150.
    const QSize fitted = m_naturalSize.scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void AudiencePicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A new size drops the cached pixmap; paintEvent draws a new one.
    m_drawn = QPixmap();
}

void AudiencePicture::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Drawn again when next shown: a hidden picture holds no memory.
    m_drawn = QPixmap();
}

void AudiencePicture::paintEvent(QPaintEvent*)
{
    const QRect place = pictureRect();
    if (place.isEmpty())
        return;
    // Device pixels per natural unit, so the drawing matches the screen's pixels; the cached
    // pixmap is reused only while its device pixel ratio equals this value.
    const qreal ratio = devicePixelRatioF() * place.width() / m_naturalSize.width();
    if (m_drawn.isNull() || !qFuzzyCompare(m_drawn.devicePixelRatio(), ratio))
        m_drawn = m_drawing(ratio);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(place, m_drawn);
}
