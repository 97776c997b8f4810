// What a printed panel says in words, beside the lines it prints: the level the
// marker stands at (beside the chain's value on its line), the chain values
// reached, the round's bank, the roster, and each row of a statistics table
// with its player and columns. Screen readers are given it.
#pragma once

#include "screen/PanelSurface.h"
#include "screen/ShowScreen.h"

#include <QString>
#include <QStringList>

// `chain` is the chain panel, which the marker panel is read beside.
QString PanelReading(Panel which, const PanelPrint& print, const PanelPrint& chain);

// The same in one short line, what screen readers say as the focus reaches the
// panel: the marker, the chain and the bank as above, a table by how many
// players it holds ("Table of 20 players"), a long roster by its first names
// ("20 players: Dee, Raj, Lou and 17 more"); the lines themselves are read one
// at a time, or all at once, from the panel's text.
QString PanelSummary(Panel which, const PanelPrint& print, const PanelPrint& chain);

// One row of a statistics table in words, under the table's header items:
// "Dee: right 2, wrong 0, banked £0, strength 2".
QString TableRowReading(const QStringList& header, const QStringList& row);
