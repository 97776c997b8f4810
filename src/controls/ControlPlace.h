// Placing the controls of a window laid out by hand: each gets its name, its
// accessible name and its rectangle, and a window can be centred on its screen.
#pragma once

#include <QRect>
#include <QString>

class QScreen;
class QWidget;

template <typename Control>
Control* Place(Control* control, const char* name, const QString& accessibleName, QRect rect)
{
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(accessibleName);
    control->setGeometry(rect);
    return control;
}

// Moves the window to the middle of the screen's working area (none: left alone).
void CentreOnScreen(QWidget* window, const QScreen* screen);
