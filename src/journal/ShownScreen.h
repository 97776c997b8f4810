// What the main window shows, as the rules see it through the screen: every
// text panel's lines, the two boxes' texts, which controls are shown and which
// enabled, the View menu's ticks, and how far into its second the round clock
// stands. Taken at one moment, to be put back as it was.
#pragma once

#include "screen/PanelSurface.h"

#include <QString>

#include <array>

class ShowScreen;

// The panels, controls and ticks of the screen, by their order in Panel,
// Control and MenuTick.
inline constexpr int kPanelCount = 5;
inline constexpr int kControlCount = 15;
inline constexpr int kMenuTickCount = 3;

struct ShownScreen {
    std::array<PanelPrint, kPanelCount> panels{};
    QString playerBox;
    QString timeBox;
    std::array<bool, kControlCount> shown{};
    std::array<bool, kControlCount> enabled{};
    std::array<bool, kMenuTickCount> ticked{};
    // Milliseconds of the clock's current second that had run, 0 to 999.
    int clockMsGone = 0;

    bool operator==(const ShownScreen& other) const = default;
};

ShownScreen TakeShownScreen(ShowScreen& screen);

// Puts back everything but the clock, which the caller starts or stops.
void PutShownScreen(ShowScreen& screen, const ShownScreen& shown);
