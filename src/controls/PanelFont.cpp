// The program's sans-serif face at a point size.
#include "controls/PanelFont.h"

#include <QFontMetricsF>
#include <QStringList>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace {
// 96 pixels to the inch, rounded down to a whole pixel.
int pixelSize(double pointSize)
{
    return std::max(1, static_cast<int>(std::floor(pointSize * 96.0 / 72.0)));
}
} // namespace

QFont PanelFont(double pointSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(pointSize));
    font.setBold(bold);
    return font;
}

PanelFace::PanelFace(const QFont& face) : font(face), metrics(face), zoneWidth(PrintZoneWidth(face))
{
}

int PanelFace::textWidth(const QString& text) const
{
    constexpr qsizetype kRemembered = 64;   // longer texts are measured each time
    constexpr qsizetype kMostRemembered = 4096;
    if (text.size() > kRemembered)
        return metrics.horizontalAdvance(text);
    if (const auto found = m_widths.constFind(text); found != m_widths.cend())
        return *found;
    if (m_widths.size() >= kMostRemembered)
        m_widths.clear();
    const int width = metrics.horizontalAdvance(text);
    m_widths.insert(text, width);
    return width;
}

const PanelFace& CachedPanelFace(double pointSize, bool bold)
{
    // A handful of sizes are ever used; a short list searched in order is enough.
    static std::vector<std::pair<int, std::unique_ptr<PanelFace>>> faces;
    const int key = pixelSize(pointSize) * 2 + (bold ? 1 : 0);
    for (const auto& [faceKey, face] : faces)
        if (faceKey == key)
            return *face;
    faces.emplace_back(key, std::make_unique<PanelFace>(PanelFont(pointSize, bold)));
    return *faces.back().second;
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
