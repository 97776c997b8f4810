// What an audience can see of the show at one moment.
#include "feed/ShowSnapshot.h"

#include "state/ShowBounds.h"
#include "state/ShowState.h"

#include <cmath>

qint64 ShowSnapshot::eveningTotal() const
{
    // The round bank is rounded to the nearest whole pound, halves away from zero: totalBank 1200
    // with roundBank 449.5 gives 1650.
    return totalBank + qint64(std::llround(double(roundBank)));
}

ShowSnapshot TakeSnapshot(const ShowState& state, const ShowProgress& progress)
{
    ShowSnapshot shot;
    shot.phase = progress.phase;
    // Levels 1 to kTopLevel come from kChainPounds; entry 0 keeps the 0 of the value-initialised
    // array.
    for (int level = 1; level <= kTopLevel; ++level)
        shot.chainValues[level] = kChainPounds[level];
    // Clamping keeps an out-of-range level from reaching past the chain's entries.
    shot.chainLevel = std::clamp<int>(state.chainLevel, 0, kTopLevel);
    shot.roundBank = state.roundBank;
    shot.totalBank = state.totalBank;
    shot.timeLeft = state.timeLeft;
    shot.clockPaused = progress.clockPaused;
    // The asked player is named only while a round runs and currentPlayer is a real slot.
    if (progress.phase == ShowPhase::Running && IsPlayerSlot(state.currentPlayer))
        shot.askedPlayer = state.playerName[state.currentPlayer];
    const int last = LastPlayerPosition(state);
    shot.players.reserve(last);
    // List index 0 holds position 1, so the list holds positions 1 to last.
    for (int position = 1; position <= last; ++position)
        shot.players.append({state.playerName[position], state.rightScore[position],
                             state.wrongScore[position], state.bankedAmount[position],
                             state.strength[position]});
    shot.lowestPlayer = progress.lowestName;
    shot.strongestPlayer = state.strongestName;
    // A position outside the roster becomes 0, nobody: with last 5, a lowestPlayer of 7 gives
    // lowestPosition 0.
    const auto onRoster = [last](int position) { return position >= 1 && position <= last ? position : 0; };
    shot.lowestPosition = onRoster(state.lowestPlayer);
    shot.strongestPosition = onRoster(state.strongestPlayer);
    shot.announcement = progress.announcement;
    shot.judged = progress.judged;
    shot.roundNumber = progress.roundNumber;
    shot.roundStarted = progress.roundStarted;
    shot.roundEnded = progress.roundEnded;
    shot.roundSeconds = progress.roundSeconds;
    shot.card = progress.card;
    shot.cardToRoom = progress.cardToRoom;
    return shot;
}

ShowSnapshot TakeSnapshot(const ShowState& state, const ShowProgress& progress, const Board& board)
{
    // The first overload leaves a default board, which is then replaced by the one given.
    ShowSnapshot snapshot = TakeSnapshot(state, progress);
    snapshot.board = board;
    return snapshot;
}
