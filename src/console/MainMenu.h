// Builds the main window's menu bar: Players, Saved, Round, View and About.
#pragma once

#include "console/MainControls.h"

class QMainWindow;

void BuildMainMenu(QMainWindow* window, MainControls& ui);
