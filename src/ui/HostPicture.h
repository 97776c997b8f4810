// The host's head-and-shoulders picture, drawn by the program: 200 x 198 pixels
// on a black ground.
#pragma once

#include <QPixmap>

QPixmap HostPicture();

// Its size, known without drawing it.
QSize HostPictureSize();
