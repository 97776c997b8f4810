// The program's sans-serif face at a point size. Point sizes map to whole pixel
// sizes the same way everywhere, so that 13.5 and 14 points share one line height.
#pragma once

#include <QFont>

QFont PanelFont(double pointSize, bool bold = false);

// The width of one print zone, 14 average characters, in pixels. The average is
// weighted by how often each letter and the blank occur in text, so that five
// zones of a table fit a panel as they were laid out for.
int PrintZoneWidth(const QFont& font);
