// Where each part of the audience display stands for each stage, as shares of
// a stage area that keeps a screen-like shape (from 4:3 to 2:1) in the middle
// of the window, so that the whole picture scales with the screen and no two
// parts ever meet.
#pragma once

#include "feed/AudienceScene.h"

#include <QRect>
#include <QSize>

#include <array>

enum class AudiencePart {
    Message,
    Chain,
    Player,
    Clock,
    Paused,
    BankCaption,
    Bank,
    TotalCaption,
    Total,
    Lowest,
    StrongestCaption,
    Strongest,
    Logo,
    Host,
    Players,
};
inline constexpr int kAudienceParts = int(AudiencePart::Players) + 1;

struct AudienceLayout {
    // Empty for a part the stage does not show.
    std::array<QRect, kAudienceParts> places{};

    QRect place(AudiencePart part) const { return places[size_t(part)]; }
    bool shows(AudiencePart part) const { return !place(part).isEmpty(); }
};

// The stage area within a window of this size.
QRect AudienceStageArea(QSize window);

AudienceLayout LayOutAudience(AudienceStage stage, QSize window);
