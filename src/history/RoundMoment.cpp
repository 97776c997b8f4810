// A round's judged figures and panels, taken and put back.
#include "history/RoundMoment.h"

#include "board/BoardScreen.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"

RoundMoment TakeMoment(ShowContext& ctx)
{
    const ShowState& state = ctx.state;
    const Board& board = ctx.board.board();
    RoundMoment moment;
    moment.rightScore = state.rightScore;
    moment.wrongScore = state.wrongScore;
    moment.bankedAmount = state.bankedAmount;
    moment.strength = state.strength;
    moment.chainValue = state.chainValue;
    moment.chainLevel = state.chainLevel;
    moment.roundBank = state.roundBank;
    moment.currentPlayer = state.currentPlayer;
    // The card is kept so that PutBack can later check whether the card shown is still the one
    // this step left.
    moment.card = ctx.progress.card;
    moment.playerBox = board.playerBox;
    moment.chainPanel = board.panel(Panel::chain);
    moment.markerPanel = board.panel(Panel::marker);
    moment.bankPanel = board.panel(Panel::bank);
    moment.statisticsPanel = board.panel(Panel::statistics);
    return moment;
}

void PutBack(ShowContext& ctx, const RoundMoment& moment, const QuestionShown& cardLeft)
{
    ShowState& state = ctx.state;
    BoardScreen& board = ctx.board;
    state.rightScore = moment.rightScore;
    state.wrongScore = moment.wrongScore;
    state.bankedAmount = moment.bankedAmount;
    state.strength = moment.strength;
    state.chainValue = moment.chainValue;
    state.chainLevel = moment.chainLevel;
    state.roundBank = moment.roundBank;
    state.currentPlayer = moment.currentPlayer;
    // For example, undoing a Correct passes the card the Correct left: the card from before comes
    // back only if that same card still stands, and a card shown since is kept.
    if (ctx.progress.card == cardLeft)
        ctx.progress.card = moment.card;
    board.setText(Box::player, moment.playerBox);
    board.putPanel(Panel::chain, moment.chainPanel);
    board.putPanel(Panel::marker, moment.markerPanel);
    board.putPanel(Panel::bank, moment.bankPanel);
    board.putPanel(Panel::statistics, moment.statisticsPanel);
}

namespace {

// The assignment does not change the value, which is already equal; it makes fresh hold a copy
// taken from earlier, so both moments refer to one stored copy of the panel.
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
    // The player box is shared in the same way, by copying the earlier text over an equal one.
    if (fresh.playerBox == earlier.playerBox)
        fresh.playerBox = earlier.playerBox;
}
