// The quiz's logo, drawn by the program: 150 x 154 pixels, light lettering and
// rings on a deep-blue ground.
#pragma once

#include <QPixmap>

// Drawn for a screen of the given device pixel ratio: the pixmap holds that
// many pixels to each of the logo's, and shows at the logo's size.
QPixmap LogoPicture(qreal ratio = 1.0);
// The same rings and lettering with no ground, for laying over a picture of
// the same colours (the audience display, the scoreboard pages).
QPixmap LogoOnClearGround(qreal ratio = 1.0);

// Its size on screen, known without drawing it.
QSize LogoPictureSize();
