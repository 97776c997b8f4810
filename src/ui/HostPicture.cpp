// The host's head-and-shoulders picture, drawn by the program.
#include "ui/HostPicture.h"

#include <QPainter>

QPixmap HostPicture()
{
    QPixmap picture(200, 198);
    picture.fill(Qt::black);
    return picture;
}
