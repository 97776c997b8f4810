// The main window's icon, drawn by the program: 32 x 32 pixels, two grey
// interlocking rings on a transparent ground.
#pragma once

#include <QIcon>

QIcon WindowIcon();
