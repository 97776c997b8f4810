// The main window's icon, drawn by the program: two grey rings linked like a
// chain, a small one at the upper left and a larger one at the lower right,
// drawn without antialiasing in a four-grey palette so it stays crisp at 32 x 32.
#include "ui/WindowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 32;

// The greys of a classic sixteen-colour palette.
const QColor kOutline(0, 0, 0);
const QColor kShadow(128, 128, 128);
const QColor kBody(192, 192, 192);
const QColor kHighlight(255, 255, 255);

struct Ring {
    QPointF centre;
    double outerRadius;
    double innerRadius;
};

constexpr double kOutlineWidth = 1.0;

// Both centres lie on the diagonal, close enough that each ring's band runs
// through the other's hole with a pixel or two to spare.
const Ring kSmallRing{QPointF(11, 11), 8.0, 4.5};
const Ring kLargeRing{QPointF(18, 18), 12.0, 8.0};

QPainterPath annulus(const QPointF& centre, double outerRadius, double innerRadius)
{
    QPainterPath outer;
    outer.addEllipse(centre, outerRadius, outerRadius);
    QPainterPath inner;
    inner.addEllipse(centre, innerRadius, innerRadius);
    return outer.subtracted(inner);
}

// A black-edged ring whose faces towards the upper left catch the light and
// whose faces towards the lower right fall into shadow.
void drawRing(QPainter& painter, const Ring& ring)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOutline);
    painter.drawPath(annulus(ring.centre, ring.outerRadius, ring.innerRadius));

    const QPainterPath body = annulus(ring.centre, ring.outerRadius - kOutlineWidth,
                                      ring.innerRadius + kOutlineWidth);
    painter.setBrush(kBody);
    painter.drawPath(body);
    painter.setBrush(kHighlight);
    painter.drawPath(body.subtracted(body.translated(1, 1)));
    painter.setBrush(kShadow);
    painter.drawPath(body.subtracted(body.translated(-1, -1)));
}

// Everything to the upper right of the line through both centres: the small
// ring passes under the large one here and over it on the other side.
QPainterPath upperRightOfCentres()
{
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(kSize, 0);
    triangle.lineTo(kSize, kSize);
    triangle.closeSubpath();
    return triangle;
}

} // namespace

QIcon WindowIcon()
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawRing(painter, kLargeRing);
        drawRing(painter, kSmallRing);
        painter.setClipPath(upperRightOfCentres());
        drawRing(painter, kLargeRing);
    }
    return QIcon(picture);
}
