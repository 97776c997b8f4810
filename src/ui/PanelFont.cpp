// The program's sans-serif face at a point size.
#include "ui/PanelFont.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

QFont PanelFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    // 96 pixels to the inch, rounded down to a whole pixel.
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(pointSize * 96.0 / 72.0))));
    font.setBold(bold);
    return font;
}

int PrintZoneWidth(const QFont& font)
{
    // Occurrences per thousand characters of English text: a to z, then the blank.
    static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                         56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2, 166};
    const QFontMetricsF metrics(font);
    double weighted = 0;
    for (int letter = 0; letter < 26; ++letter)
        weighted += kWeights[letter] * metrics.horizontalAdvance(QChar(u'a' + letter));
    weighted += kWeights[26] * metrics.horizontalAdvance(QChar(u' '));
    return int(std::lround(14 * weighted / 1000.0));
}
