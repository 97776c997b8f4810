// The quiz's logo, drawn by the program: 150 x 154 pixels, light lettering and
// rings on a deep-blue ground.
#pragma once

#include <QPixmap>

QPixmap LogoPicture();
