// Placing the controls of a window laid out by hand.
#include "controls/ControlPlace.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget* window, const QScreen* screen)
{
    if (!screen)
        return;
    QRect placed(QPoint(0, 0), window->size());
    placed.moveCenter(screen->availableGeometry().center());
    window->move(placed.topLeft());
}
