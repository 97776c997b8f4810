// A text panel as the rules see it: lines printed from the top down in print
// zones, a font for what is printed next, and a record of what stands printed
// so that it can be put back as it was.
#pragma once

#include "screen/PanelItem.h"

#include <QList>
#include <QStringList>

#include <optional>

// One printed line: its items as printed, and the font it was printed in.
struct PrintedLine {
    QStringList items;
    double pointSize = 0;
    bool bold = false;

    bool operator==(const PrintedLine& other) const = default;
};

// Everything a panel holds: its lines, and the font for the next line.
struct PanelPrint {
    QList<PrintedLine> lines;
    double pointSize = 0;
    bool bold = false;

    bool operator==(const PanelPrint& other) const = default;
};

class PanelSurface {
public:
    virtual ~PanelSurface() = default;

    // Erases the panel; the next line stands at the top.
    virtual void ClearPanel() = 0;
    // Prints the items, each from the next print zone, and ends the line; no
    // items print an empty line.
    virtual void PrintLine(const QList<PanelItem>& items = {}) = 0;
    // Sets the size in points, the bold setting, or both, for what is printed next.
    virtual void SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold = std::nullopt) = 0;
    virtual PanelPrint printed() const = 0;
};

// Prints the line again, in its own font (which stays the font for the next).
void PrintAgain(PanelSurface& panel, const PrintedLine& line);

// Clears the panel and prints the lines again, each in its own font, leaving
// the font for the next line as it was.
void Reprint(PanelSurface& panel, const PanelPrint& print);
