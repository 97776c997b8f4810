// The board as the layout leaves it.
#include "board/Board.h"

static_assert(int(Panel::bank) + 1 == kPanelCount);
static_assert(int(Control::hostPicture) + 1 == kControlCount);
static_assert(int(MenuTick::ongoingStats) + 1 == kMenuTickCount);

Board Board::atStart()
{
    Board board;
    board.shown.fill(true);
    board.enabled.fill(true);
    for (Control hidden : {Control::rosterPanel, Control::statisticsPanel, Control::hostPicture})
        board.shown[int(hidden)] = false;
    for (Control disabled : {Control::stop, Control::correct, Control::wrong, Control::bank})
        board.enabled[int(disabled)] = false;
    board.timeBox = QStringLiteral("180");
    board.ticked[int(MenuTick::logo)] = true;
    // The roster and statistics panels print in the dialog font; the chain,
    // marker and bank panels in their own large one.
    for (PanelPrint& panel : board.panels)
        panel.pointSize = 8.25;
    for (Panel large : {Panel::chain, Panel::marker, Panel::bank})
        board.panels[int(large)].pointSize = 13.5;
    return board;
}
