// The cues the room hears, one sound each.
#pragma once

enum class Cue {
    RoundStart, // a round's start is announced
    Correct,
    Wrong,
    Bank,
    Tick,     // each of the last ten seconds down to 4
    LastTick, // 3, 2 and 1: higher
    TimeUp,   // the clock has reached 0
    Verdict,  // the player with the lowest link strength is named
    Farewell, // a player has been voted off
};

inline constexpr int kCueCount = int(Cue::Farewell) + 1;
