// Round end: stops the clock, prints the final table and names the weakest player.
#include "round/RoundEnd.h"

#include "state/ShowBounds.h"
#include "state/RosterProcedures.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "stats/StatisticsTable.h"
#include "widgets/MainControls.h"
#include "screen/MessageSeam.h"
#include "widgets/TextPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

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
    MainControls& ui = ctx.ui;

    ShowRosterView(ui);
    // statsPanelShown is kept, so that the next round start shows the panel again.
    ui.picOngoing->hide();
    ui.picresult->ClearPanel();
    PrintStatisticsHeading(*ui.picresult, QStringLiteral("Link Strength"));
    ui.cmdStart->setEnabled(true);
    ui.Timer1->stop();
    ui.txttime->setText(QStringLiteral("0"));

    state.lowestPlayer = searchStrength(state, 999.0f, [](float a, float b) { return a < b; });
    nameNobodyIfEmpty(state, state.lowestPlayer);
    ctx.messages.ShowMessage(QStringLiteral("Statistically,  ") + state.playerName[state.lowestPlayer]
                             + QStringLiteral("  is the Quandrel"));

    state.strongestPlayer = searchStrength(state, -999.0f, [](float a, float b) { return a > b; });
    nameNobodyIfEmpty(state, state.strongestPlayer);
    // The next round start finds the player again by this name.
    state.strongestName = state.playerName[state.strongestPlayer];

    const int last = LastPlayerPosition(state);
    for (int position = 1; position <= last; ++position) {
        state.strength[position] = LinkStrength(state, position);
        PrintStatisticsRow(*ui.picresult, state, position);
    }
}
