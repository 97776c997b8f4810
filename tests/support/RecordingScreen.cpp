// The show's board as tests of the rules read it.
#include "support/RecordingScreen.h"

#include "board/PanelText.h"

QStringList RecordedPanel::lineTexts() const
{
    return PanelLineTexts(m_print);
}

RecordingScreen::RecordingScreen(BoardScreen& board) : m_board(board)
{
}

WindowRequests RecordingScreen::requests()
{
    return {[this] { ++m_saveDialogsOpened; }, [this] { ++m_loadDialogsOpened; },
            [this] { m_mainWindowClosed = true; }};
}
