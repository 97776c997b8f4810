// What the rules may do with the main window: print on its text panels, show,
// hide and enable its controls, fill its two text boxes, tick the View menu's
// items, run the round clock, open the player-list dialogs and close the
// window. The widgets carry it out on the real controls; tests record it.
//
// The round clock can be paused: the part of the second that had run when it
// was paused is kept, and on resuming only the rest of that second passes
// before the next tick.
#pragma once

#include "screen/PanelSurface.h"

#include <QString>

// The main window's text panels. The order is kept by the journal.
enum class Panel { roster, statistics, chain, marker, bank };

// Its two text boxes.
enum class Box { player, time };

// The controls that the rules show, hide, enable or disable. The order is kept
// by the journal.
enum class Control {
    rosterPanel, statisticsPanel, chainPanel, markerPanel, bankPanel, // text panels
    playerBox, timeBox,                                               // text boxes
    start, stop, correct, wrong, bank,                                // buttons
    outcomeFrame,                                                     // the "Outcome" frame
    logo, hostPicture,                                                // pictures
};

// The View menu's items that carry a tick: Logo, the host picture's item and
// Ongoing Stats.
enum class MenuTick { logo, hostPicture, ongoingStats };

class ShowScreen {
public:
    virtual ~ShowScreen() = default;

    virtual PanelSurface& panel(Panel which) = 0;

    virtual void setShown(Control control, bool shown) = 0;
    // False once the control has been hidden, whether or not its window shows.
    virtual bool isShown(Control control) const = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    // False once the control has been disabled itself (whatever its frame).
    virtual bool isEnabled(Control control) const = 0;

    virtual QString text(Box box) const = 0;
    virtual void setText(Box box, const QString& text) = 0;

    virtual void setTicked(MenuTick item, bool ticked) = 0;
    virtual bool isTicked(MenuTick item) const = 0;

    // The one-second round clock. Started, the first tick comes a second
    // later; stopped, it forgets any pause.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;
    // Pausing holds the running clock (no tick comes) and ticks Pause Clock;
    // resuming lets the rest of the interrupted second run, then ticks on.
    virtual void pauseClock() = 0;
    virtual void resumeClock() = 0;
    // Starts the clock paused, with `msGone` milliseconds (0 to 999) of its
    // first second already run: a round taken up again where it stood.
    virtual void startClockPaused(int msGone) = 0;
    // How many milliseconds of the current second have run, 0 to 999 (while
    // paused, as many as had run when it was paused).
    virtual int clockMsGone() const = 0;
    // The time box's digits in the colour of the round's last seconds, or back
    // in their own.
    virtual void setLastSeconds(bool warned) = 0;

    // Opens the dialog, or shows it again when it is open; returns at once.
    virtual void openSaveDialog() = 0;
    virtual void openLoadDialog() = 0;

    // Closes the main window; an open dialog stays.
    virtual void closeMainWindow() = 0;

    void show(Control control) { setShown(control, true); }
    void hide(Control control) { setShown(control, false); }
};
