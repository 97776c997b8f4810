// What a text panel says in words, beside the lines it prints: the level the
// marker stands at, the chain values reached, the round's bank, the roster, and
// each row of a statistics table with its player and columns. Screen readers
// give it as the panel's description.
#pragma once

#include <QString>

class TextPanel;

QString PanelReading(const TextPanel& panel);

// One row of a statistics table in words, under the table's header items:
// "Dee: right 2, wrong 0, banked £0, strength 2".
QString TableRowReading(const QStringList& header, const QStringList& row);
