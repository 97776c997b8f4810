// Round start: reloads the roster, announces who starts, starts the clock and clears the statistics.
#include "round/RoundStart.h"

#include "files/NumberText.h"
#include "round/NextTurn.h"
#include "round/RoundClock.h"
#include "screen/ShowScreen.h"
#include "feed/Announce.h"
#include "state/RosterProcedures.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include "stats/OngoingStats.h"

#include <cmath>
#include <limits>
#include <optional>
#include <QCoreApplication>

namespace {

const char* const kStartTitle = QT_TRANSLATE_NOOP("RoundStart", "Start");

// Where the last round's strongest player stands on the reloaded roster: at
// the same position when it still holds their name, otherwise at the first
// position that does. A player without a name was called "nobody" at the round
// end and is found at the same position only. None when the player has left
// the roster.
std::optional<int> strongestSeat(const ShowState& state)
{
    const int last = LastPlayerPosition(state);
    const int kept = state.strongestPlayer;
    if (kept >= 1 && kept <= last) {
        const QString& standing = state.playerName[kept];
        if (standing == state.strongestName || (standing.isEmpty() && state.strongestName == NobodyName()))
            return kept;
    }
    for (int position = 1; position <= last; ++position)
        if (state.playerName[position] == state.strongestName)
            return position;
    return std::nullopt;
}

void announceRound(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    const QString letsPlay = QCoreApplication::translate("RoundStart", "Let's Play The Quandrel");
    if (state.firstGame) {
        Announce(ctx, AnnouncementKind::Start, letsPlay, QCoreApplication::translate("RoundStart", kStartTitle));
        state.currentPlayer = 0;
        return;
    }
    const std::optional<int> seat = strongestSeat(state);
    if (seat && state.playerName[*seat] != NobodyName()) {
        Announce(ctx, AnnouncementKind::Start,
                 QCoreApplication::translate("RoundStart", "We'll start with the strongest link from the last round, that's %1...")
                     .arg(state.playerName[*seat]),
                 QCoreApplication::translate("RoundStart", kStartTitle));
        Announce(ctx, AnnouncementKind::Start, letsPlay, QCoreApplication::translate("RoundStart", kStartTitle));
        state.currentPlayer = static_cast<qint16>(*seat - 1);
        return;
    }
    // No strongest player to name: the turn stays where the reload left it, at
    // the last player, so that it wraps round to player 1.
    Announce(ctx, AnnouncementKind::Start, letsPlay, QCoreApplication::translate("RoundStart", kStartTitle));
}

// Adds the last round's bank to the total, exactly, rounding to the nearest
// whole pound (ties to even).
qint64 foldedTotal(qint64 total, float roundBank)
{
    const double sum = std::nearbyint(static_cast<double>(total) + static_cast<double>(roundBank));
    constexpr double kLimit = 9.2e18; // inside the 64-bit range
    if (std::isnan(sum))
        return total;
    if (sum >= kLimit)
        return std::numeric_limits<qint64>::max();
    if (sum <= -kLimit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(sum);
}

} // namespace

void StartRound(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    ShowScreen& screen = ctx.screen;

    LoadRoster(ctx);
    ShowPlayView(screen);
    screen.setShown(Control::statisticsPanel, state.statsPanelShown);
    announceRound(ctx);
    state.firstGame = false;
    screen.panel(Panel::chain).ClearPanel();
    // Still the last round's figures: they are cleared further down.
    ShowOngoingStats(ctx);

    screen.setEnabled(Control::start, false);
    for (Control control : {Control::stop, Control::correct, Control::wrong, Control::bank,
                            Control::outcomeFrame, Control::markerPanel, Control::timeBox})
        screen.setEnabled(control, true);

    state.timeLeft = RoundToInt16(ToNumber(screen.text(Box::time)));
    screen.startClock();
    ctx.progress.phase = ShowPhase::Running;
    ++ctx.progress.roundNumber;
    ctx.progress.roundStarted = ctx.localNow();
    ctx.progress.roundSecondsSet = state.timeLeft;
    ctx.progress.clockPaused = false;
    screen.setLastSeconds(InLastSeconds(state.timeLeft));

    state.totalBank = foldedTotal(state.totalBank, state.roundBank);
    screen.panel(Panel::bank).ClearPanel();
    state.roundBank = 0.0f;
    state.chainLevel = 0;
    const int last = LastPlayerPosition(state);
    for (int position = 1; position <= last; ++position) {
        state.rightScore[position] = 0.0f;
        state.wrongScore[position] = 0.0f;
        state.bankedAmount[position] = 0.0f;
        state.strength[position] = 0.0f;
    }
    NextTurn(ctx);
}
