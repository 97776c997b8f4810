// Passes the question to the next player and draws the money chain with its marker.
#include "round/NextTurn.h"

#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kMarkerPoints = 14;
constexpr double kLinkPoints = 6;
constexpr int kLinkPairs = 20;

// Empty lines above the marker at each chain level: the line of the chain panel
// on which the value of the next level stands, 2 x (8 - level), and 0 from
// level 8 on.
std::array<qint16, kChainSlots> markerLines()
{
    std::array<qint16, kChainSlots> lines{};
    for (int level = 0; level < 8; ++level)
        lines[level] = static_cast<qint16>(2 * (8 - level));
    return lines;
}

void advanceTurn(ShowState& state)
{
    // Worked in int so that the last 16-bit position does not wrap; a turn that
    // would leave the roster or the arrays goes back to player 1.
    const int next = state.currentPlayer + 1;
    const bool beyondRoster = next > state.playerCount || next > kMaxPlayers;
    state.currentPlayer = static_cast<qint16>(beyondRoster || next < 1 ? 1 : next);
}

QString chainText(const ShowState& state, int level)
{
    return QStringLiteral(" £ ") + QString::number(state.chainValue[level]);
}

void drawMarker(PanelSurface& panel, int level)
{
    static const std::array<qint16, kChainSlots> lines = markerLines();
    panel.ClearPanel();
    const int above = lines[std::clamp(level, 0, kChainSlots - 1)];
    for (int line = 0; line < above; ++line)
        panel.PrintLine();
    // Made once: the marker and its 40 links are printed on every turn.
    static const QList<PanelItem> marker = {QStringLiteral("<<")};
    static const QList<PanelItem> upperLink = {QStringLiteral("  &")};
    static const QList<PanelItem> lowerLink = {QStringLiteral("  o")};
    panel.PrintLine(marker);
    panel.SetPanelFont(kLinkPoints);
    for (int pair = 0; pair < kLinkPairs; ++pair) {
        panel.PrintLine(upperLink);
        panel.PrintLine(lowerLink);
    }
    panel.SetPanelFont(kMarkerPoints);
}

void drawChain(PanelSurface& panel, const ShowState& state, int level)
{
    // Values not yet reached, each followed by an empty line, then the reached
    // ones packed in bold, so that 20 always ends on the same line.
    const int reached = std::clamp(level, 0, kTopLevel);
    panel.ClearPanel();
    panel.SetPanelFont(std::nullopt, false);
    for (int i = kTopLevel; i > reached; --i) {
        panel.PrintLine({chainText(state, i)});
        panel.PrintLine();
    }
    for (int line = 1; line < reached; ++line)
        panel.PrintLine();
    panel.SetPanelFont(std::nullopt, true);
    for (int i = reached; i >= 1; --i)
        panel.PrintLine({chainText(state, i)});
}

} // namespace

void NextTurn(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    std::copy(kChainPounds.begin() + 1, kChainPounds.end(), state.chainValue.begin() + 1);
    advanceTurn(state);
    ctx.screen.setText(Box::player, state.playerName[state.currentPlayer]);
    drawMarker(ctx.screen.panel(Panel::marker), state.chainLevel);
    drawChain(ctx.screen.panel(Panel::chain), state, state.chainLevel);
}
