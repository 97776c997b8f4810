// The two linked rings, laid out on a 32-pixel grid and scaled to the size asked.
#include "pictures/RingsPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGridSize = 32;

// The greys of a classic sixteen-colour palette.
const QColor kRingOutline(0, 0, 0);
const QColor kRingShadow(128, 128, 128);
const QColor kRingBody(192, 192, 192);
const QColor kRingHighlight(255, 255, 255);

struct Ring {
    QPointF centre;
    double outerRadius;
    double innerRadius;
};

// On the grid both centres lie on the diagonal, close enough that each
// ring's band runs through the other's hole with a pixel or two to spare.
const Ring kSmallRing{QPointF(11, 11), 8.0, 4.5};
const Ring kLargeRing{QPointF(18, 18), 12.0, 8.0};

Ring scaled(const Ring& ring, double scale)
{
    return {ring.centre * scale, ring.outerRadius * scale, ring.innerRadius * scale};
}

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
// The black edge and the lit and shaded faces are each one grid pixel wide.
void drawRing(QPainter& painter, const Ring& ring, double gridPixel)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRingOutline);
    painter.drawPath(annulus(ring.centre, ring.outerRadius, ring.innerRadius));

    const QPainterPath body = annulus(ring.centre, ring.outerRadius - gridPixel,
                                      ring.innerRadius + gridPixel);
    painter.setBrush(kRingBody);
    painter.drawPath(body);
    painter.setBrush(kRingHighlight);
    painter.drawPath(body.subtracted(body.translated(gridPixel, gridPixel)));
    painter.setBrush(kRingShadow);
    painter.drawPath(body.subtracted(body.translated(-gridPixel, -gridPixel)));
}

// Everything to the upper right of the line through both centres: the small
// ring passes under the large one here and over it on the other side.
QPainterPath upperRightOfCentres(int size)
{
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(size, 0);
    triangle.lineTo(size, size);
    triangle.closeSubpath();
    return triangle;
}

} // namespace

QImage RingsPicture(int size)
{
    QImage picture(size, size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const double scale = double(size) / kGridSize;
    const Ring small = scaled(kSmallRing, scale);
    const Ring large = scaled(kLargeRing, scale);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, size != kGridSize);
    drawRing(painter, large, scale);
    drawRing(painter, small, scale);
    painter.setClipPath(upperRightOfCentres(size));
    drawRing(painter, large, scale);
    return picture;
}

const QList<int>& RingsPictureSizes()
{
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
    return sizes;
}
