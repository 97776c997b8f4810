// Correct, Wrong and Bank: judging each answer and banking the chain.
#include "round/Answers.h"

#include "files/NumberText.h"
#include "round/NextTurn.h"
#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "stats/OngoingStats.h"

#include <optional>

namespace {

// The player being asked, as an index into the per-player arrays; none when the
// turn stands outside them.
std::optional<int> askedPlayer(const ShowState& state)
{
    if (!IsPlayerSlot(state.currentPlayer))
        return std::nullopt;
    return state.currentPlayer;
}

// Credits pounds to the player's banked thousands, worked in double precision
// and kept as a 32-bit float.
void creditPlayer(ShowState& state, int pounds)
{
    if (const std::optional<int> slot = askedPlayer(state))
        state.bankedAmount[*slot] =
            static_cast<float>(static_cast<double>(state.bankedAmount[*slot]) + pounds / 1000.0);
}

void showRoundBank(ShowContext& ctx)
{
    PanelSurface& panel = ctx.screen.panel(Panel::bank);
    panel.ClearPanel();
    panel.PrintLine({QStringLiteral(" £  ") + FloatText(ctx.state.roundBank)});
}

} // namespace

void AnswerCorrect(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    if (const std::optional<int> slot = askedPlayer(state))
        state.rightScore[*slot] += 1.0f;
    const int level = state.chainLevel + 1;
    state.chainLevel = Saturated16(level);
    if (level >= kTopLevel) {
        // The top of the chain banks its value at once.
        const int pounds = ChainValueAt(state, level);
        state.roundBank += static_cast<float>(pounds);
        creditPlayer(state, pounds);
        state.chainLevel = 0;
        showRoundBank(ctx);
    }
    ShowOngoingStats(ctx);
    NextTurn(ctx);
}

void AnswerWrong(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    state.chainLevel = 0;
    if (const std::optional<int> slot = askedPlayer(state))
        state.wrongScore[*slot] -= 1.0f;
    ShowOngoingStats(ctx);
    NextTurn(ctx);
}

void BankMoney(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    const int pounds = ChainValueAt(state, state.chainLevel);
    creditPlayer(state, pounds);
    state.roundBank += static_cast<float>(pounds);
    showRoundBank(ctx);
    state.chainLevel = 0;
    // One back, so that the turn's advance brings the same player back.
    state.currentPlayer = Saturated16(state.currentPlayer - 1);
    NextTurn(ctx);
    ShowOngoingStats(ctx);
}
