// What one printed line of a text panel holds: its items, the print zone and
// left edge of each, and the font it was printed in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct PanelLine {
    static constexpr int kZoneColumns = 14;

    QStringList items;
    QList<int> zones; // print zone of each item, 0 first
    QList<int> lefts; // left edge of each item, in pixels inside the panel
    // The items as painted, where a table shortened one to keep its row's
    // figures under their headings; empty when painted as printed.
    QStringList drawn;
    double pointSize = 0;
    bool bold = false;
    int top = 0;      // pixels from the top inside the panel, at actual size
    int height = 0;

    // The line as text: each item starts at 14 columns per print zone, with at
    // least one blank between items. A one-item line is the item exactly.
    QString text() const;

    // Equal lines look the same on the panel, pixel for pixel.
    bool operator==(const PanelLine& other) const = default;
};
