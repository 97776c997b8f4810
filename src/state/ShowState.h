// The main window's one record: roster, per-player figures, money chain, clock,
// banks, flags and the working roster file's path. A plain record that every
// handler reads and writes directly; nothing in it outlives the program.
//
// The record has no shared loop counter: every walk over the roster or the
// chain counts with a variable of its own, so no procedure can disturb the
// count of another.
#pragma once

#include "files/RosterSize.h"

#include <QString>
#include <QtGlobal>

#include <array>

inline constexpr int kPlayerSlots = kMaxPlayers + 1; // positions 0 to 20
inline constexpr int kChainSlots = 11;               // levels 0 to 10

struct ShowState {
    qint16 lowestPlayer = 0;
    qint16 strongestPlayer = 0;
    // The name the round end gave the strongest player ("nobody" when no player
    // qualified or the name was empty), so that the next round start finds that
    // player again after the roster has changed.
    QString strongestName;
    std::array<float, kPlayerSlots> rightScore{};
    std::array<float, kPlayerSlots> wrongScore{};
    std::array<float, kPlayerSlots> bankedAmount{};
    std::array<float, kPlayerSlots> strength{};
    qint16 currentPlayer = 0;
    float roundBank = 0.0f;
    std::array<qint16, kChainSlots> chainValue{};
    qint16 chainLevel = 0;
    qint16 timeLeft = 0;
    // Whole pounds banked in earlier rounds. Kept wider than 16 bits so that a
    // long evening's total never wraps.
    qint64 totalBank = 0;
    std::array<QString, kPlayerSlots> playerName{};
    qint16 playerCount = 0;
    bool firstGame = false;
    bool statsPanelShown = false;
    // Where the working roster file is read and written; every read and write
    // of it goes to this path.
    QString rosterPath;
};
