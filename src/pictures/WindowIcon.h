// The main window's icon: the two linked rings, 32 x 32 pixels in sixteen
// colours, with smaller and larger drawings beside it for menus, task bars and
// screens of double density.
#pragma once

#include <QIcon>

QIcon WindowIcon();
