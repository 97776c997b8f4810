// The main window's icon, drawn by the program.
#include "ui/WindowIcon.h"

#include <QPixmap>

QIcon WindowIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    return QIcon(picture);
}
