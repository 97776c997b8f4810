// An empty pixmap for a picture drawn at a screen's device pixel ratio.
#include "pictures/PixmapForRatio.h"

#include <cmath>

namespace {
// Rounded up, but not for the last bit of a product such as 150 × 1.1.
int devicePixels(int pixels, qreal ratio)
{
    return int(std::ceil(pixels * ratio - 1e-6));
}
} // namespace

QPixmap PixmapForRatio(QSize size, qreal ratio)
{
    if (!(ratio > 0))
        ratio = 1.0;
    QPixmap pixmap(devicePixels(size.width(), ratio), devicePixels(size.height(), ratio));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
