// The host's head-and-shoulders picture, drawn by the program: 200 x 198 pixels
// on a black ground.
#pragma once

#include <QPixmap>

// Drawn for a screen of the given device pixel ratio: the pixmap holds that
// many pixels to each of the picture's, and shows at the picture's size.
QPixmap HostPicture(qreal ratio = 1.0);
// The same figure with no ground of its own, in a soft light that fades out
// inside its edges, for laying over the show's colours.
QPixmap HostOnClearGround(qreal ratio = 1.0);

// Its size, known without drawing it.
QSize HostPictureSize();
