// What the rules may do with the main window: print on its text panels, show,
// hide and enable its controls, fill its two text boxes, tick the View menu's
// items, run the round clock, open the player-list dialogs and close the
// window. The widgets carry it out on the real controls; tests record it.
#pragma once

#include "screen/PanelSurface.h"

#include <QString>

// The main window's text panels.
enum class Panel { picresult, picOngoing, picbox, piclevel, picBank };

// Its two text boxes: the player box and the time box.
enum class Box { Text1, txttime };

// The controls that the rules show, hide, enable or disable, by their names.
enum class Control {
    picresult, picOngoing, picbox, piclevel, picBank, // text panels
    Text1, txttime,                                   // text boxes
    cmdStart, cmdstop, right, wrong, cmdbank,         // buttons
    Frame3,                                           // the "Outcome" frame
    imgLogo, imgVelmora,                              // pictures
};

// The View menu's items that carry a tick.
enum class MenuTick { logo, Velmora, ongoingstats };

class ShowScreen {
public:
    virtual ~ShowScreen() = default;

    virtual PanelSurface& panel(Panel which) = 0;

    virtual void setShown(Control control, bool shown) = 0;
    // False once the control has been hidden, whether or not its window shows.
    virtual bool isShown(Control control) const = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;

    virtual QString text(Box box) const = 0;
    virtual void setText(Box box, const QString& text) = 0;

    virtual void setTicked(MenuTick item, bool ticked) = 0;

    // The one-second round clock.
    virtual void startClock() = 0;
    virtual void stopClock() = 0;

    // Opens the dialog, or shows it again when it is open; returns at once.
    virtual void openSaveDialog() = 0;
    virtual void openLoadDialog() = 0;

    // Closes the main window; an open dialog stays.
    virtual void closeMainWindow() = 0;

    void show(Control control) { setShown(control, true); }
    void hide(Control control) { setShown(control, false); }
};
