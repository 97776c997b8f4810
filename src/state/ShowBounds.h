// Safe reads of the show's fixed arrays: positions and chain levels that lie
// outside the arrays are never used as indexes, whatever state the show is in.
#pragma once

#include "state/ShowState.h"

#include <QStringList>

#include <algorithm>
#include <array>

// The top of the money chain: reaching it banks its value.
inline constexpr int kTopLevel = 9;

// The money chain in pounds at levels 1 to 9; level 0 is worth nothing.
inline constexpr std::array<qint16, kTopLevel + 1> kChainPounds = {0, 20, 50, 100, 200, 300, 450, 600, 800, 1000};

// The name the round end gives to a search that found no one.
inline const QString& NobodyName()
{
    static const QString nobody = QStringLiteral("nobody");
    return nobody;
}

// True when the position selects an entry of the per-player arrays (0 to 20).
inline bool IsPlayerSlot(int position)
{
    return position >= 0 && position < kPlayerSlots;
}

// The last position that a walk over the roster visits: playerCount, kept
// within 0 to 20.
inline int LastPlayerPosition(const ShowState& state)
{
    return std::clamp<int>(state.playerCount, 0, kMaxPlayers);
}

// playerName at positions 1 to playerCount; none when playerCount is 0 or below.
inline QStringList NamesHeld(const ShowState& state)
{
    QStringList names;
    const int last = LastPlayerPosition(state);
    for (int position = 1; position <= last; ++position)
        names.append(state.playerName[position]);
    return names;
}

// The chain's value at a level; 0 for a level outside the chain.
inline int ChainValueAt(const ShowState& state, int level)
{
    return level >= 0 && level < kChainSlots ? state.chainValue[level] : 0;
}

// A whole number stored in a 16-bit field, held at the ends of its range
// rather than wrapping round.
inline qint16 Saturated16(int value)
{
    return static_cast<qint16>(std::clamp<int>(value, -32768, 32767));
}
