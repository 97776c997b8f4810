// The quiz's logo, drawn by the program: a chain of three light rings above
// the words "THE QUANDREL", on a deep-blue ground.
#include "pictures/LogoPicture.h"

#include "pictures/PixmapForRatio.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr int kLogoWidth = 150;
constexpr int kLogoHeight = 154;

const QColor kGroundEdge(8, 22, 92);
const QColor kGroundCentre(26, 58, 150);
const QColor kLettering(246, 248, 255);
const QColor kRingLight(214, 226, 255);
const QColor kRule(150, 176, 240);

constexpr double kRingRadius = 21.0;
constexpr double kRingPitch = 31.0;      // distance between neighbouring centres
constexpr double kRingStroke = 4.0;
constexpr double kRingGap = 2.0;         // ground showing either side of a ring
constexpr double kRingCentreY = 48.0;

// Deep blue, a little brighter behind the rings and lettering.
QBrush groundBrush()
{
    QRadialGradient gradient(QPointF(kLogoWidth / 2.0, kLogoHeight * 0.45), kLogoWidth * 0.75);
    gradient.setColorAt(0.0, kGroundCentre);
    gradient.setColorAt(1.0, kGroundEdge);
    return QBrush(gradient);
}

QFont logoFont(int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    // The fixed lettering is all in the face itself: no fallback faces need
    // looking up, which shortens start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

std::array<QPointF, 3> ringCentres()
{
    const double middle = kLogoWidth / 2.0;
    return {QPointF(middle - kRingPitch, kRingCentreY), QPointF(middle, kRingCentreY),
            QPointF(middle + kRingPitch, kRingCentreY)};
}

// A stretch of ring, `span` degrees from `start` (anticlockwise from three
// o'clock), with a band of ground either side so that it visibly crosses
// whatever lies beneath.
// On a clear ground the bands are cleared, so that whatever the logo is laid
// on shows in them.
void drawRingArc(QPainter& painter, const QPointF& centre, double start, double span, bool clearGround)
{
    const QRectF bounds(centre.x() - kRingRadius, centre.y() - kRingRadius, 2 * kRingRadius,
                        2 * kRingRadius);
    QPainterPath arc;
    arc.arcMoveTo(bounds, start);
    arc.arcTo(bounds, start, span);
    painter.setBrush(Qt::NoBrush);
    if (clearGround)
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(QPen(groundBrush(), kRingStroke + 2 * kRingGap, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(kRingLight, kRingStroke, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(arc);
}

// Angle below the horizontal, seen from either centre, at which two
// neighbouring rings cross.
double crossingAngle()
{
    return std::acos(kRingPitch / 2.0 / kRingRadius) * 180.0 / std::numbers::pi;
}

// Rings drawn left to right lie over their left-hand neighbour at both
// crossings; redrawing each ring's lower crossing on top makes it pass under
// its right-hand neighbour at the top and over it at the bottom, so the three
// read as links of a chain.
void drawChain(QPainter& painter, bool clearGround)
{
    const auto centres = ringCentres();
    for (const QPointF& centre : centres)
        drawRingArc(painter, centre, 0.0, 360.0, clearGround);

    constexpr double overlapSpan = 40.0;
    const double lowerCrossing = -crossingAngle();
    for (std::size_t i = 0; i + 1 < centres.size(); ++i)
        drawRingArc(painter, centres[i], lowerCrossing - overlapSpan / 2.0, overlapSpan, clearGround);
}

// Text centred on the picture with its baseline at `baseline`; returns its width.
double drawCentredText(QPainter& painter, const QString& text, const QFont& font,
                       double baseline)
{
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(text);
    // Extra letter spacing also follows the last letter; leave it out so the
    // word itself is centred.
    if (font.letterSpacingType() == QFont::AbsoluteSpacing)
        width -= font.letterSpacing();
    painter.setFont(font);
    painter.setPen(kLettering);
    painter.drawText(QPointF((kLogoWidth - width) / 2.0, baseline), text);
    return width;
}

// Short rules either side of the small word, leaving `gap` clear around it.
void drawRulesBeside(QPainter& painter, double textWidth, double y)
{
    constexpr double ruleLength = 26.0;
    constexpr double gap = 7.0;
    const double middle = kLogoWidth / 2.0;
    const double inner = textWidth / 2.0 + gap;
    painter.setPen(QPen(kRule, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(middle - inner - ruleLength, y), QPointF(middle - inner, y));
    painter.drawLine(QPointF(middle + inner, y), QPointF(middle + inner + ruleLength, y));
}

void drawLettering(QPainter& painter)
{
    QFont small = logoFont(13, true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    constexpr double smallBaseline = 102.0;
    const double smallWidth = drawCentredText(painter, QStringLiteral("THE"), small, smallBaseline);
    // Half-way up the capitals, on a whole pixel row.
    drawRulesBeside(painter, smallWidth, smallBaseline - 4.5);

    const QFont large = logoFont(22, true);
    drawCentredText(painter, QStringLiteral("QUANDREL"), large, 130.0);
}

} // namespace

QSize LogoPictureSize()
{
    return QSize(kLogoWidth, kLogoHeight);
}

namespace {

QPixmap drawLogo(qreal ratio, bool clearGround)
{
    QPixmap picture = PixmapForRatio(LogoPictureSize(), ratio);
    if (clearGround)
        picture.fill(Qt::transparent);
    // The painter works in the logo's own pixels whatever the ratio.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!clearGround)
        painter.fillRect(QRectF(QPointF(0, 0), picture.deviceIndependentSize()), groundBrush());
    drawChain(painter, clearGround);
    drawLettering(painter);
    return picture;
}

} // namespace

QPixmap LogoPicture(qreal ratio)
{
    return drawLogo(ratio, false);
}

QPixmap LogoOnClearGround(qreal ratio)
{
    return drawLogo(ratio, true);
}
