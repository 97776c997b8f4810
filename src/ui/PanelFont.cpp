// The program's sans-serif face at a point size.
#include "ui/PanelFont.h"

#include <QStringList>

#include <cmath>

QFont PanelFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // 96 pixels to the inch, rounded down to a whole pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pointSize * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}
