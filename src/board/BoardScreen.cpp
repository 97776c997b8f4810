// The rules' screen on the board.
#include "board/BoardScreen.h"

#include "clock/RoundTimer.h"

BoardScreen::BoardScreen(RoundTimer& timer) : m_timer(timer)
{
    // Each BoardPanel writes into its own slot of m_board.panels and marks only its own bit;
    // m_board is declared before m_panels, so it exists when they bind to it.
    m_panels.reserve(kPanelCount);
    for (int which = 0; which < kPanelCount; ++which)
        m_panels.emplace_back(m_board.panels[which], [this, which] { markPanel(Panel(which)); });
}

PanelSurface& BoardScreen::panel(Panel which)
{
    return m_panels[int(which)];
}

void BoardScreen::markPanel(Panel which)
{
    m_changes.panels |= 1u << int(which);
    changed();
}

void BoardScreen::changed()
{
    // The follower is called at once, inside the rules' call, so the window sees each change as it
    // is made.
    m_follower();
}

void BoardScreen::setShown(Control control, bool shown)
{
    m_board.shown[int(control)] = shown;
    m_changes.markControl(control);
    changed();
}

void BoardScreen::setEnabled(Control control, bool enabled)
{
    m_board.enabled[int(control)] = enabled;
    m_changes.markControl(control);
    changed();
}

void BoardScreen::setText(Box box, const QString& text)
{
    if (box == Box::player) {
        m_board.playerBox = text;
        m_changes.playerBox = true;
    } else {
        m_board.timeBox = text;
        m_changes.timeBox = true;
    }
    changed();
}

// Nothing is marked and the follower is not called, so takeChanges will not redraw a box the quiz
// master is typing in.
void BoardScreen::typed(Box box, const QString& text)
{
    (box == Box::player ? m_board.playerBox : m_board.timeBox) = text;
}

void BoardScreen::setTicked(MenuTick item, bool ticked)
{
    m_board.ticked[int(item)] = ticked;
    m_changes.ticks = true;
    changed();
}

void BoardScreen::startClock()
{
    m_timer.start();
    followClock();
}

void BoardScreen::stopClock()
{
    m_timer.stop();
    followClock();
}

void BoardScreen::pauseClock()
{
    m_timer.pause();
    followClock();
}

void BoardScreen::resumeClock()
{
    m_timer.resume();
    followClock();
}

void BoardScreen::startClockPaused(int msGone)
{
    m_timer.startPaused(msGone);
    followClock();
}

int BoardScreen::clockMsGone() const
{
    return m_timer.msGone();
}

// The running and paused flags are read back from the timer after each clock call, so the board
// shows the timer's own state.
void BoardScreen::followClock()
{
    m_board.clockRunning = m_timer.isRunning();
    m_board.clockPaused = m_timer.isPaused();
    m_changes.clock = true;
    changed();
}

void BoardScreen::setLastSeconds(bool warned)
{
    // A repeated call with the same value returns early, marking nothing and calling no follower.
    if (m_board.lastSeconds == warned)
        return;
    m_board.lastSeconds = warned;
    m_changes.clock = true;
    changed();
}

void BoardScreen::openSaveDialog()
{
    m_requests.openSaveDialog();
}

void BoardScreen::openLoadDialog()
{
    m_requests.openLoadDialog();
}

void BoardScreen::closeMainWindow()
{
    m_requests.closeMainWindow();
}

void BoardScreen::put(const Board& board)
{
    // The clock flags survive the put, because the timer is not touched here; everything else is
    // marked changed for a full redraw.
    const bool running = m_board.clockRunning;
    const bool paused = m_board.clockPaused;
    const bool warned = m_board.lastSeconds;
    m_board = board;
    m_board.clockRunning = running;
    m_board.clockPaused = paused;
    m_board.lastSeconds = warned;
    m_changes.add(BoardChanges::everything());
    changed();
}

void BoardScreen::putPanel(Panel which, const PanelPrint& print)
{
    m_board.panels[int(which)] = print;
    markPanel(which);
}

BoardChanges BoardScreen::takeChanges()
{
    // The changes are returned, and the member is left empty for the next round of marks.
    return std::exchange(m_changes, BoardChanges());
}

void BoardScreen::setRequests(WindowRequests requests)
{
    m_requests = std::move(requests);
}

void BoardScreen::setFollower(std::function<void()> follower)
{
    m_follower = std::move(follower);
}
