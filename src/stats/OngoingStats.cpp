// Link strength and the ongoing statistics table.
#include "stats/OngoingStats.h"

#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include "stats/StatisticsTable.h"
#include <QCoreApplication>

// Strength is computed and stored before each row is printed, because PrintStatisticsRow reads
// state.strength rather than working it out itself.
void ShowOngoingStats(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    PanelSurface& panel = ctx.screen.panel(Panel::statistics);
    panel.ClearPanel();
    PrintStatisticsHeading(panel, QCoreApplication::translate("StatisticsTable", "Strength"));
    const int last = LastPlayerPosition(state);
    for (int position = 1; position <= last; ++position) {
        state.strength[position] = LinkStrength(state, position);
        PrintStatisticsRow(panel, state, position);
    }
}

void ClearLeftoverStats(ShowContext& ctx, const QStringList& namesBefore)
{
    // Nothing is cleared while a round runs, nor while the names held still equal namesBefore,
    // compared as whole ordered lists.
    if (ctx.progress.phase == ShowPhase::Running || NamesHeld(ctx.state) == namesBefore)
        return;
    ctx.screen.panel(Panel::statistics).ClearPanel();
}
