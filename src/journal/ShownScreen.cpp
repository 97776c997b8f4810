// What the main window shows, taken and put back.
#include "journal/ShownScreen.h"

#include "screen/ShowScreen.h"

// Each loop below runs an enum by integer from 0 up to its count, so each count must equal the
// last enumerator plus one. An enumerator added after bank, hostPicture or ongoingStats fails the
// build here until the count in the header is raised.
static_assert(int(Panel::bank) + 1 == kPanelCount);
static_assert(int(Control::hostPicture) + 1 == kControlCount);
static_assert(int(MenuTick::ongoingStats) + 1 == kMenuTickCount);

ShownScreen TakeShownScreen(ShowScreen& screen)
{
    ShownScreen shown;
    for (int panel = 0; panel < kPanelCount; ++panel)
        shown.panels[panel] = screen.panel(Panel(panel)).printed();
    // Only the player and time boxes are taken; other boxes of the screen are not part of the
    // snapshot.
    shown.playerBox = screen.text(Box::player);
    shown.timeBox = screen.text(Box::time);
    for (int control = 0; control < kControlCount; ++control) {
        // Shown and enabled are taken separately, so a hidden control keeps whether it was
        // enabled.
        shown.shown[control] = screen.isShown(Control(control));
        shown.enabled[control] = screen.isEnabled(Control(control));
    }
    for (int item = 0; item < kMenuTickCount; ++item)
        shown.ticked[item] = screen.isTicked(MenuTick(item));
    shown.clockMsGone = screen.clockMsGone();
    return shown;
}

// Panels are reprinted from their saved lines, then the boxes, controls and ticks are set, each
// from the same index that TakeShownScreen wrote.
void PutShownScreen(ShowScreen& screen, const ShownScreen& shown)
{
    for (int panel = 0; panel < kPanelCount; ++panel)
        Reprint(screen.panel(Panel(panel)), shown.panels[panel]);
    screen.setText(Box::player, shown.playerBox);
    screen.setText(Box::time, shown.timeBox);
    for (int control = 0; control < kControlCount; ++control) {
        screen.setShown(Control(control), shown.shown[control]);
        screen.setEnabled(Control(control), shown.enabled[control]);
    }
    for (int item = 0; item < kMenuTickCount; ++item)
        screen.setTicked(MenuTick(item), shown.ticked[item]);
}
