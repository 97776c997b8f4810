// What a judgement (Correct, Wrong or Bank) can change, taken at one moment of
// a round so that it can be put back exactly: every player's figures, the
// chain, the round's bank, whose turn it is, and what the chain, marker, bank
// and statistics panels and the player box show. The clock is not part of it.
#pragma once

#include "screen/PanelSurface.h"
#include "state/QuestionShown.h"
#include "state/ShowState.h"

#include <QString>

#include <array>

struct ShowContext;

struct RoundMoment {
    std::array<float, kPlayerSlots> rightScore{};
    std::array<float, kPlayerSlots> wrongScore{};
    std::array<float, kPlayerSlots> bankedAmount{};
    std::array<float, kPlayerSlots> strength{};
    std::array<qint16, kChainSlots> chainValue{};
    qint16 chainLevel = 0;
    float roundBank = 0;
    qint16 currentPlayer = 0;

    // The question card, which Correct and Wrong use up.
    QuestionShown card;

    QString playerBox;
    PanelPrint chainPanel;
    PanelPrint markerPanel;
    PanelPrint bankPanel;
    PanelPrint statisticsPanel;

    bool operator==(const RoundMoment& other) const = default;
};

RoundMoment TakeMoment(ShowContext& ctx);
// Puts the show and the four panels and the player box back as they were;
// the question card too, when it still stands as `cardLeft` (the card the
// other side of the step left): a card thrown out since stays thrown out.
void PutBack(ShowContext& ctx, const RoundMoment& moment, const QuestionShown& cardLeft);
// Makes `fresh` share with `earlier` every panel and line that did not change,
// so that a round's history holds each printed line once.
void ShareUnchanged(RoundMoment& fresh, const RoundMoment& earlier);
