// Round end: stops the clock, prints the final table and names the player with
// the lowest link strength.
#include "round/RoundEnd.h"

#include "screen/ShowScreen.h"
#include "feed/Announce.h"
#include "feed/ShowFeed.h"
#include "state/RosterProcedures.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include "stats/StatisticsTable.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

// The first player whose strength is strictly below (or above) every earlier
// one; position 0, holding the sentinel strength, when none is.
template <typename Beats>
qint16 searchStrength(ShowState& state, float sentinel, Beats beats)
{
    state.strength[0] = sentinel;
    qint16 found = 0;
    const int last = LastPlayerPosition(state);
    for (int position = 1; position <= last; ++position)
        if (beats(state.strength[position], state.strength[found]))
            found = static_cast<qint16>(position);
    return found;
}

void nameNobodyIfEmpty(ShowState& state, int position)
{
    if (state.playerName[position].isEmpty())
        state.playerName[position] = NobodyName();
}

} // namespace

void StopRound(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    ShowScreen& screen = ctx.screen;
    PanelSurface& table = screen.panel(Panel::roster);
    const bool roundRan = ctx.progress.phase == ShowPhase::Running;

    ShowRosterView(screen);
    // statsPanelShown is kept, so that the next round start shows the panel again.
    screen.hide(Control::statisticsPanel);
    table.ClearPanel();
    PrintStatisticsHeading(table, QCoreApplication::translate("StatisticsTable", "Link Strength"));
    screen.setEnabled(Control::start, true);
    screen.stopClock();
    ctx.progress.phase = ShowPhase::RoundEnded;
    ctx.progress.clockPaused = false;
    screen.setText(Box::time, QStringLiteral("0"));
    screen.setLastSeconds(false);

    state.lowestPlayer = searchStrength(state, 999.0f, [](float a, float b) { return a < b; });
    nameNobodyIfEmpty(state, state.lowestPlayer);
    ctx.progress.lowestName = state.playerName[state.lowestPlayer];
    Announce(ctx, AnnouncementKind::Verdict,
             QCoreApplication::translate("RoundEnd", "Statistically,  %1  is the Quandrel")
                 .arg(state.playerName[state.lowestPlayer]));

    state.strongestPlayer = searchStrength(state, -999.0f, [](float a, float b) { return a > b; });
    nameNobodyIfEmpty(state, state.strongestPlayer);
    // The next round start finds the player again by this name.
    state.strongestName = state.playerName[state.strongestPlayer];

    const int last = LastPlayerPosition(state);
    for (int position = 1; position <= last; ++position) {
        state.strength[position] = LinkStrength(state, position);
        PrintStatisticsRow(table, state, position);
    }
    // The round is over once its final table stands; the seconds it ran are
    // those its clock counted down. Its end is published at once, whether
    // the button or the clock ended it, so that the evening's record takes
    // the round as this table shows it.
    if (roundRan) {
        ctx.progress.roundSeconds = std::max(0, ctx.progress.roundSecondsSet - state.timeLeft);
        ctx.progress.roundEnded = ctx.progress.roundNumber;
        ctx.feed.publish(ctx);
    }
}
