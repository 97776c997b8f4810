// Builds the main window "The Quandrel": every control at its place and size,
// with its name, caption, font, colour, initial state and keyboard order.
#pragma once

#include "console/MainControls.h"

class QMainWindow;

MainControls BuildMainWindow(QMainWindow* window);
