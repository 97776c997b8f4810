// A text panel of the board.
#include "board/BoardPanel.h"

BoardPanel::BoardPanel(PanelPrint& print, std::function<void()> changed)
    : m_print(print), m_changed(std::move(changed))
{
}

// Marked changed even when empty: the window's panel is cleared all the same.
void BoardPanel::ClearPanel()
{
    m_print.lines.clear();
    m_changed();
}

void BoardPanel::PrintLine(const QList<PanelItem>& items)
{
    PrintedLine line{{}, m_print.pointSize, m_print.bold};
    line.items.reserve(items.size());
    for (const PanelItem& item : items)
        line.items.append(item.text);
    m_print.lines.append(std::move(line));
    m_changed();
}

// The font is what the next line is printed in.
void BoardPanel::SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold)
{
    if (pointSize)
        m_print.pointSize = *pointSize;
    if (bold)
        m_print.bold = *bold;
    m_changed();
}
