// What changed on the board.
#include "board/BoardChanges.h"

#include "board/Board.h"

// Removing the control before appending it keeps each control once, at its latest place: marking
// a, then b, then a again leaves b, a.
void BoardChanges::markControl(Control control)
{
    controls.removeOne(control);
    controls.append(control);
}

// Flags are ORed together, and later controls are marked again in their order, so they move behind
// earlier ones.
void BoardChanges::add(const BoardChanges& later)
{
    panels |= later.panels;
    playerBox = playerBox || later.playerBox;
    timeBox = timeBox || later.timeBox;
    for (Control control : later.controls)
        markControl(control);
    ticks = ticks || later.ticks;
    clock = clock || later.clock;
}

BoardChanges BoardChanges::everything()
{
    BoardChanges all;
    all.panels = (1u << kPanelCount) - 1;
    all.playerBox = all.timeBox = true;
    for (int control = 0; control < kControlCount; ++control)
        all.controls.append(Control(control));
    all.ticks = all.clock = true;
    return all;
}
