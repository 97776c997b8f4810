// An empty pixmap for a picture drawn at a screen's device pixel ratio.
#pragma once

#include <QPixmap>
#include <QSize>

// A pixmap that shows at `size` on a screen of `ratio` device pixels to each
// of the window's: size × ratio pixels, rounded up, carrying the ratio, so that
// a painter on it draws in the picture's own pixels and a label shows it
// without enlarging it.
QPixmap PixmapForRatio(QSize size, qreal ratio);
