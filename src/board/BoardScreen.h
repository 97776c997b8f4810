// The rules' screen carried out on the board: what they print, show, hide,
// enable, type and tick is kept on the board and marked changed, and the
// board's follower is told at once, so that the main window shows each change
// as the rules make it (a focused control hidden hands the focus on among the
// controls shown at that moment, as it always has). The round clock runs on
// the show's timer. Opening a player-list dialog and closing the main window
// are asked of the window.
#pragma once

#include "board/Board.h"
#include "board/BoardChanges.h"
#include "board/BoardPanel.h"
#include "screen/ShowScreen.h"

#include <functional>
#include <vector>

class RoundTimer;

// What the rules ask of the main window itself.
struct WindowRequests {
    std::function<void()> openSaveDialog = [] {};
    std::function<void()> openLoadDialog = [] {};
    std::function<void()> closeMainWindow = [] {};
};

class BoardScreen : public ShowScreen {
public:
    explicit BoardScreen(RoundTimer& timer);

    PanelSurface& panel(Panel which) override;
    void setShown(Control control, bool shown) override;
    bool isShown(Control control) const override { return m_board.isShown(control); }
    void setEnabled(Control control, bool enabled) override;
    bool isEnabled(Control control) const override { return m_board.isEnabled(control); }
    QString text(Box box) const override { return m_board.box(box); }
    void setText(Box box, const QString& text) override;
    void setTicked(MenuTick item, bool ticked) override;
    bool isTicked(MenuTick item) const override { return m_board.isTicked(item); }
    void startClock() override;
    void stopClock() override;
    void pauseClock() override;
    void resumeClock() override;
    void startClockPaused(int msGone) override;
    int clockMsGone() const override;
    void setLastSeconds(bool warned) override;
    void openSaveDialog() override;
    void openLoadDialog() override;
    void closeMainWindow() override;

    const Board& board() const { return m_board; }
    // Puts a whole board back (a resumed evening): everything is drawn afresh.
    // The clock is left to the caller.
    void put(const Board& board);
    // Puts panels back as they were (a judgement undone or redone).
    void putPanel(Panel which, const PanelPrint& print);
    // What the quiz master typed into a box: kept, but not marked changed, as
    // the box already shows it.
    void typed(Box box, const QString& text);
    // The changes since the last call, and none from now on.
    BoardChanges takeChanges();
    bool hasChanges() const { return m_changes.any(); }

    void setRequests(WindowRequests requests);
    // Called after every change.
    void setFollower(std::function<void()> follower);

private:
    void markPanel(Panel which);
    void followClock();
    void changed();

    Board m_board = Board::atStart();
    BoardChanges m_changes = BoardChanges::everything();
    std::vector<BoardPanel> m_panels;
    RoundTimer& m_timer;
    WindowRequests m_requests;
    std::function<void()> m_follower = [] {};
};
