// What the main window shows, as the show keeps it: every text panel's printed
// lines, the two boxes' texts, which controls are shown and which enabled, the
// View menu's ticks and the round clock's state. The rules change it through
// BoardScreen; every window draws from it.
#pragma once

#include "screen/PanelSurface.h"
#include "screen/ShowScreen.h"

#include <QString>

#include <array>

// The panels, controls and ticks, by their order in Panel, Control and MenuTick.
inline constexpr int kPanelCount = 5;
inline constexpr int kControlCount = 15;
inline constexpr int kMenuTickCount = 3;

struct Board {
    std::array<PanelPrint, kPanelCount> panels{};
    QString playerBox;
    QString timeBox;
    std::array<bool, kControlCount> shown{};
    std::array<bool, kControlCount> enabled{};
    std::array<bool, kMenuTickCount> ticked{};
    // The round clock: started (a round runs), and held by Pause Clock.
    bool clockRunning = false;
    bool clockPaused = false;
    // The time box's digits in the colour of the round's last seconds.
    bool lastSeconds = false;

    const PanelPrint& panel(Panel which) const { return panels[int(which)]; }
    const QString& box(Box which) const { return which == Box::player ? playerBox : timeBox; }
    bool isShown(Control control) const { return shown[int(control)]; }
    bool isEnabled(Control control) const { return enabled[int(control)]; }
    bool isTicked(MenuTick item) const { return ticked[int(item)]; }

    // As the main window's layout leaves it before the show starts.
    static Board atStart();

    bool operator==(const Board& other) const = default;
};
