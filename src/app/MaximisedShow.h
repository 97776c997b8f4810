// Shows a window maximised. Where no window manager acts on the request (a bare
// X server), the window is given the screen's whole working area itself.
#pragma once

class QWidget;

void ShowMaximised(QWidget* window);
