// The program's sans-serif face at a point size. Point sizes map to whole pixel
// sizes the same way everywhere, so that 13.5 and 14 points share one line height.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

QFont PanelFont(double pointSize, bool bold = false);

// The width of one print zone, 14 average characters, in pixels. The average is
// weighted by how often each letter and the blank occur in text, so that five
// zones of a table fit a panel as they were laid out for.
int PrintZoneWidth(const QFont& font);

// A panel font with the measures that printing and painting need. Made once
// for each pixel size and weight and kept for the rest of the run, so that
// printing a line neither looks the font up nor measures the alphabet again.
struct PanelFace {
    explicit PanelFace(const QFont& face);

    QFont font;
    QFontMetrics metrics;
    int zoneWidth;

    // The width of a text in pixels. Short texts are measured once and
    // remembered: the same names, figures and headings come back on every
    // reprint of a table.
    int textWidth(const QString& text) const;

private:
    mutable QHash<QString, int> m_widths;
};
const PanelFace& CachedPanelFace(double pointSize, bool bold);
