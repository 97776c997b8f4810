// The program's sans-serif face at a point size. Point sizes map to whole pixel
// sizes the same way everywhere, so that 13.5 and 14 points share one line height.
#pragma once

#include <QFont>

QFont PanelFont(double pointSize, bool bold = false);
