// What changed on the board since it was last drawn: the panels and boxes
// rewritten, the controls shown, hidden, enabled or disabled (in the order the
// rules changed them, which decides where the focus goes when a focused control
// is hidden), the ticks and the clock.
#pragma once

#include "screen/ShowScreen.h"

#include <QList>

struct BoardChanges {
    // One bit a panel, by its order in Panel.
    unsigned panels = 0;
    bool playerBox = false;
    bool timeBox = false;
    // Each control once, at the place of its latest change.
    QList<Control> controls;
    bool ticks = false;
    bool clock = false;

    bool panel(Panel which) const { return panels & (1u << int(which)); }
    bool box(Box which) const { return which == Box::player ? playerBox : timeBox; }
    bool any() const { return panels || playerBox || timeBox || !controls.isEmpty() || ticks || clock; }
    void markControl(Control control);
    // Adds the later changes `later` to these.
    void add(const BoardChanges& later);
    // Everything, for a view that draws the board the first time.
    static BoardChanges everything();

    bool operator==(const BoardChanges& other) const = default;
};
