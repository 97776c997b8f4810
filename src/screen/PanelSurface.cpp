// Putting a panel's printed lines back.
#include "screen/PanelSurface.h"

void PrintAgain(PanelSurface& panel, const PrintedLine& line)
{
    panel.SetPanelFont(line.pointSize, line.bold);
    QList<PanelItem> items;
    items.reserve(line.items.size());
    // Each stored text becomes a PanelItem as it is, so a number goes back with its blanks
    // unchanged.
    for (const QString& item : line.items)
        items.append(item);
    panel.PrintLine(items);
}

void Reprint(PanelSurface& panel, const PanelPrint& print)
{
    panel.ClearPanel();
    for (const PrintedLine& line : print.lines)
        PrintAgain(panel, line);
    // Set last, because each PrintAgain leaves its line's font as the font for the next line.
    panel.SetPanelFont(print.pointSize, print.bold);
}
