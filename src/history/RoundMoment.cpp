// A round's judged figures and panels, taken and put back.
#include "history/RoundMoment.h"

#include "screen/ShowScreen.h"
#include "state/ShowContext.h"

RoundMoment TakeMoment(ShowContext& ctx)
{
    const ShowState& state = ctx.state;
    ShowScreen& screen = ctx.screen;
    RoundMoment moment;
    moment.rightScore = state.rightScore;
    moment.wrongScore = state.wrongScore;
    moment.bankedAmount = state.bankedAmount;
    moment.strength = state.strength;
    moment.chainValue = state.chainValue;
    moment.chainLevel = state.chainLevel;
    moment.roundBank = state.roundBank;
    moment.currentPlayer = state.currentPlayer;
    moment.playerBox = screen.text(Box::player);
    moment.chainPanel = screen.panel(Panel::chain).printed();
    moment.markerPanel = screen.panel(Panel::marker).printed();
    moment.bankPanel = screen.panel(Panel::bank).printed();
    moment.statisticsPanel = screen.panel(Panel::statistics).printed();
    return moment;
}

void PutBack(ShowContext& ctx, const RoundMoment& moment)
{
    ShowState& state = ctx.state;
    ShowScreen& screen = ctx.screen;
    state.rightScore = moment.rightScore;
    state.wrongScore = moment.wrongScore;
    state.bankedAmount = moment.bankedAmount;
    state.strength = moment.strength;
    state.chainValue = moment.chainValue;
    state.chainLevel = moment.chainLevel;
    state.roundBank = moment.roundBank;
    state.currentPlayer = moment.currentPlayer;
    screen.setText(Box::player, moment.playerBox);
    Reprint(screen.panel(Panel::chain), moment.chainPanel);
    Reprint(screen.panel(Panel::marker), moment.markerPanel);
    Reprint(screen.panel(Panel::bank), moment.bankPanel);
    Reprint(screen.panel(Panel::statistics), moment.statisticsPanel);
}

namespace {

void sharePanel(PanelPrint& fresh, const PanelPrint& earlier)
{
    if (fresh == earlier) {
        fresh = earlier;
        return;
    }
    const qsizetype common = std::min(fresh.lines.size(), earlier.lines.size());
    for (qsizetype i = 0; i < common; ++i)
        if (fresh.lines[i] == earlier.lines[i])
            fresh.lines[i] = earlier.lines[i];
}

} // namespace

void ShareUnchanged(RoundMoment& fresh, const RoundMoment& earlier)
{
    sharePanel(fresh.chainPanel, earlier.chainPanel);
    sharePanel(fresh.markerPanel, earlier.markerPanel);
    sharePanel(fresh.bankPanel, earlier.bankPanel);
    sharePanel(fresh.statisticsPanel, earlier.statisticsPanel);
    if (fresh.playerBox == earlier.playerBox)
        fresh.playerBox = earlier.playerBox;
}
