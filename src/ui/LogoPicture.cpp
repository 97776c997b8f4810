// The quiz's logo, drawn by the program.
#include "ui/LogoPicture.h"

#include <QPainter>

QPixmap LogoPicture()
{
    QPixmap picture(150, 154);
    picture.fill(QColor(10, 20, 90));
    return picture;
}
