// The main window's icon, made of the rings drawn at the sizes a desktop asks for.
#include "pictures/WindowIcon.h"

#include "pictures/RingsPicture.h"

#include <QPixmap>

namespace {

const int kWindowIconSizes[] = {16, 24, 32, 48, 64};

} // namespace

QIcon WindowIcon()
{
    QIcon icon;
    for (int size : kWindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(RingsPicture(size)));
    return icon;
}
