// A text panel alone in a small shown window, for tests of what it paints and
// repaints.
#pragma once

#include "controls/TextPanel.h"

#include <QList>
#include <QWidget>

using PanelLines = QList<QList<PanelItem>>;

// Prints each list of items as one line.
void PrintLines(TextPanel& panel, const PanelLines& lines);

// Waits until every paint asked for so far has been made (and those they ask
// for in turn): for a marker posted behind them. False if it never came.
bool SettlePaints();

class PanelWindow {
public:
    // 260 x 140 pixels at 10, 10 in a 280 x 160 window, shown.
    PanelWindow();

    // True once the window is on screen; tests wait for this before painting.
    bool waitUntilExposed();
    TextPanel& panel() { return *m_panel; }

private:
    QWidget m_window;
    TextPanel* m_panel;
};
