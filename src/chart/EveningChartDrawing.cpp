// The evening chart drawn on any painter.
#include "chart/EveningChartDrawing.h"

#include "files/NumberText.h"
#include "controls/PanelFont.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <QCoreApplication>

namespace {

// Fixed colours on a white ground, so the chart looks the same whatever the desktop's palette.
const QColor kChartInk(0x20, 0x20, 0x20);
const QColor kChartAxis(0x50, 0x50, 0x50);
const QColor kChartGrid(0xdd, 0xdd, 0xdd);
const QColor kChartBackground(Qt::white);

// Ten hues far apart from each other, each dark enough to read on white.
constexpr std::array<QRgb, 10> kPlayerHues = {0x1b5fa8, 0xd1402a, 0x2e8b3d, 0x8e44ad, 0xe08a00,
                                              0x0f8f8f, 0xb8336a, 0x6b4f2a, 0x4d4d4d, 0x7a9a01};

// Marked for translation here and translated at paint time under the same "EveningChartDrawing"
// context.
const char* const kNoRoundsYet = QT_TRANSLATE_NOOP("EveningChartDrawing", "No rounds played yet");
const char* const kVotedOffNote = QT_TRANSLATE_NOOP("EveningChartDrawing", "×  voted off after this round");

// A step of 1, 2, 2.5 or 5 times a power of ten that splits the range into
// about as many parts as asked.
double niceStep(double range, double parts, double smallest)
{
    // Asking for fewer than one part counts as one, and the raw step never falls below `smallest`,
    // so log10 gets a positive value whenever `smallest` is positive.
    const double raw = std::max(range / std::max(parts, 1.0), smallest);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude;
    // Example: range 730 in 4 parts gives raw 182.5, magnitude 100, norm 1.825, rounded up to 2,
    // so the step is 200; a norm above 5 becomes the next power of ten.
    const double nice = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 2.5 ? 2.5 : norm <= 5 ? 5 : 10;
    return std::max(nice * magnitude, smallest);
}

QString poundsText(double pounds)
{
    // Rounded to whole pounds, so tick values and bank amounts never show pence.
    return QStringLiteral("£ ") + QString::number(std::llround(pounds));
}

QString strengthTick(double value)
{
    // Values within 1e-9 of zero, left over from adding steps in floating point, are printed as 0.
    return FloatText(static_cast<float>(std::abs(value) < 1e-9 ? 0.0 : value));
}

} // namespace

EveningChartDrawing::EveningChartDrawing(const EveningSeries& series, const QRectF& area)
    : m_series(series), m_area(area)
{
    // All geometry and scales are worked out once here; paint only reads them, so another area or
    // series needs a new drawing.
    layOut();
}

QColor EveningChartDrawing::playerColour(int player)
{
    // The hues repeat every ten players: player 12 gets the third hue, the same as player 2.
    return QColor::fromRgb(kPlayerHues[std::size_t(player) % kPlayerHues.size()]);
}

bool EveningChartDrawing::dashedPlayer(int player)
{
    // Players 10 to 19 and 30 to 39 are dashed, those below 10 and 20 to 29 solid; with the hues
    // this tells players 2 and 12 apart.
    return (player / int(kPlayerHues.size())) % 2 == 1;
}

QColor EveningChartDrawing::bankColour()
{
    return QColor(0x6f, 0x9c, 0xd4);
}

QColor EveningChartDrawing::totalColour()
{
    return QColor(0xc4, 0x4a, 0x00);
}

void EveningChartDrawing::layOut()
{
    // Letters grow with the window, within reason.
    const double shorter = std::min(m_area.width(), m_area.height() * 1.4);
    // Height is weighted by 1.4 so that a wide window scales by its height: an area of 1080×700
    // gives min(1080, 980) / 54 ≈ 18 pixels, one of 400×300 gives 7, clamped to 10.
    const int pixels = std::clamp(int(std::lround(shorter / 54.0)), 10, 18);
    // Only the face comes from PanelFont; its size is replaced by the pixel size just worked out.
    m_font = PanelFont(10);
    m_font.setPixelSize(pixels);
    m_titleFont = m_font;
    m_titleFont.setBold(true);
    m_titleFont.setPixelSize(pixels + 2);
    const QFontMetricsF metrics(m_font);
    const QFontMetricsF titleMetrics(m_titleFont);
    m_line = metrics.height();
    m_margin = std::round(pixels * 0.8);

    // Top to bottom: the bank picture takes a little less than half.
    const double top = m_area.top() + m_margin;
    // Both title rooms, both axis rooms and one gap between the two plots come out of the height
    // before the plots share what is left.
    const double bottom = m_area.bottom() - m_margin;
    const double titleRoom = titleMetrics.height() + m_margin * 0.5;
    const double axisRoom = m_line * 2 + m_margin * 0.5;
    const double gap = m_margin * 1.5;
    // At least 2 pixels, so a tiny area still gives plots with positive heights.
    const double plotsHeight = std::max(2.0, bottom - top - 2 * (titleRoom + axisRoom) - gap);
    // The bank plot takes 45% of the plot height and the strength plot the other 55%.
    const double bankHeight = plotsHeight * 0.45;
    const double bankTop = top + titleRoom;
    const double strengthTop = bankTop + bankHeight + axisRoom + gap + titleRoom;
    const double strengthHeight = plotsHeight - bankHeight;

    // Scales: about one labelled line for every three lines of text.
    qint64 highestPounds = 0;
    // The highest of both the banks and the running totals sets the top, so every diamond of the
    // total line stays inside the plot.
    for (qsizetype round = 0; round < m_series.roundCount(); ++round)
        highestPounds = std::max({highestPounds, m_series.banks[round], m_series.runningTotals[round]});
    // About one labelled line per three lines of text, but never fewer than 2 or more than 8
    // parts.
    const double bankParts = std::clamp(bankHeight / (m_line * 3), 2.0, 8.0);
    // The step is worked out on at least £100, so an evening of small or zero banks still gets a
    // sensible pound scale.
    m_bankScale.step = niceStep(double(std::max<qint64>(highestPounds, 100)), bankParts, 1);
    m_bankScale.low = 0;
    // The top is rounded up to a whole step and is at least one step: highest £730 with step 200
    // gives ceil(3.65) × 200 = £800, and no money at all gives a top of 200.
    m_bankScale.high = std::ceil(double(std::max<qint64>(highestPounds, 1)) / m_bankScale.step) * m_bankScale.step;

    // Both ends start at 0, so the strength scale always takes in zero whatever the figures.
    double lowest = 0;
    double highest = 0;
    for (const StrengthLine& line : m_series.players)
        for (const std::optional<float>& strength : line.strengths)
            if (strength) {
                lowest = std::min(lowest, double(*strength));
                highest = std::max(highest, double(*strength));
            }
    // A span of at least 1 keeps niceStep's input positive and strengthY from dividing by zero
    // when every strength is the same.
    if (highest - lowest < 1)
        highest = lowest + 1;
    const double strengthParts = std::clamp(strengthHeight / (m_line * 3), 2.0, 10.0);
    m_strengthScale.step = niceStep(highest - lowest, strengthParts, 0.1);
    m_strengthScale.low = std::floor(lowest / m_strengthScale.step - 1e-9) * m_strengthScale.step;
    // The small nudge keeps a top already on a step from rising by float noise: a highest of 3
    // with step 0.5 stays at 3.
    m_strengthScale.high = std::ceil(highest / m_strengthScale.step - 1e-9) * m_strengthScale.step;

    // Left: the axis title on its side, then the widest tick label.
    double tickWidth = 0;
    // The tolerance lets the top value itself be measured despite floating error in the running
    // sum.
    for (double pounds = m_bankScale.low; pounds <= m_bankScale.high + 1e-9; pounds += m_bankScale.step)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(poundsText(pounds)));
    for (double value = m_strengthScale.low; value <= m_strengthScale.high + 1e-9; value += m_strengthScale.step)
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(strengthTick(value)));
    // From the area's left edge: margin, one text line for the turned axis title, half a margin,
    // the widest tick label, and 6 pixels matching the gap paintPanelFrame leaves before the plot.
    const double left = m_area.left() + m_margin + m_line + m_margin * 0.5 + tickWidth + 6;

    // Right: the legends. The players' legend takes as many columns as they
    // need, in smaller letters where the whole of every name would not fit.
    double bankLegendWidth = 0;
    for (const QString& text : {QCoreApplication::translate("EveningChartDrawing", "Round bank"), QCoreApplication::translate("EveningChartDrawing", "Running total")})
        bankLegendWidth = std::max(bankLegendWidth, metrics.horizontalAdvance(text));
    // The legends are never given more than 42% of the area's width.
    const double widest = m_area.width() * 0.42;
    // The bank legend needs a swatch, some margin and its longer text, within the same limit.
    double legendWidth = std::min(m_line * 2.2 + m_margin * 1.5 + bankLegendWidth, widest);
    const int players = int(m_series.players.size());
    const bool anyVotedOff = std::any_of(m_series.players.begin(), m_series.players.end(),
                                         [](const StrengthLine& line) { return line.votedOff; });
    // Tries sizes from the chart's own letters down to 8 pixels and keeps the first that fits; at
    // 8 pixels the legend is taken anyway, cut to the widest allowed.
    for (int size = pixels; size >= 8; --size) {
        m_legendFont = m_font;
        m_legendFont.setPixelSize(size);
        const QFontMetricsF legendMetrics(m_legendFont);
        m_legendRow = legendMetrics.height() * 1.25;
        double labelWidth = 0;
        for (const StrengthLine& line : m_series.players)
            labelWidth = std::max(labelWidth, legendMetrics.horizontalAdvance(line.label));
        // Rows per column are as many as fit in the strength plot's height, one fewer when the
        // voted-off note needs a row, and at least 1.
        const int rows = std::max(1, int(strengthHeight / m_legendRow) - (anyVotedOff ? 1 : 0));
        m_legendRows = rows;
        // Columns round up: 20 players in 7 rows need 3 columns.
        m_legendColumns = std::max(1, (players + rows - 1) / rows);
        const double columnWidth = legendMetrics.height() * 2.2 + m_margin * 1.5 + labelWidth;
        const double wanted = std::max(legendWidth, columnWidth * m_legendColumns);
        // The note runs across the whole legend, so its width counts on its own rather than per
        // column.
        const double note = anyVotedOff ? legendMetrics.horizontalAdvance(QCoreApplication::translate("EveningChartDrawing", kVotedOffNote)) + m_margin : 0;
        if (std::max(wanted, note) <= widest || size == 8) {
            legendWidth = std::min(std::max(wanted, note), widest);
            break;
        }
    }
    // Keeps the plots at least 2 pixels wide even when the legend takes nearly all the room.
    const double right = std::max(left + 2, m_area.right() - m_margin - legendWidth - m_margin);

    // Both plots share the same left and right edges, so a round's bar and its strength marks
    // stand one above the other.
    m_bankPlot = QRectF(left, bankTop, right - left, bankHeight);
    m_strengthPlot = QRectF(left, strengthTop, right - left, strengthHeight);
    m_bankLegend = QRectF(right + m_margin, bankTop, legendWidth, bankHeight);
    m_playerLegend = QRectF(right + m_margin, strengthTop, legendWidth, strengthHeight);
}

double EveningChartDrawing::bankY(double pounds) const
{
    // Linear from the scale's low end at the plot's bottom to its high end at the top; layOut
    // makes high greater than low.
    const double share = (pounds - m_bankScale.low) / (m_bankScale.high - m_bankScale.low);
    return m_bankPlot.bottom() - share * m_bankPlot.height();
}

double EveningChartDrawing::strengthY(double strength) const
{
    const double share = (strength - m_strengthScale.low) / (m_strengthScale.high - m_strengthScale.low);
    return m_strengthPlot.bottom() - share * m_strengthPlot.height();
}

double EveningChartDrawing::roundX(const QRectF& plot, int round) const
{
    // Each round gets an equal slot with its point at the slot's middle: 600 pixels over 4 rounds
    // gives slots of 150, round 0 at 75 and round 3 at 525; no rounds count as one slot.
    const double slot = plot.width() / double(std::max<qsizetype>(m_series.roundCount(), 1));
    return plot.left() + (round + 0.5) * slot;
}

QRectF EveningChartDrawing::barRect(int round) const
{
    const double slot = m_bankPlot.width() / double(std::max<qsizetype>(m_series.roundCount(), 1));
    // A bar fills 55% of its slot, and is never narrower than one pixel.
    const double width = std::max(1.0, slot * 0.55);
    const double top = bankY(double(m_series.banks[round]));
    return QRectF(roundX(m_bankPlot, round) - width / 2, top, width, m_bankPlot.bottom() - top);
}

QPointF EveningChartDrawing::totalPoint(int round) const
{
    return QPointF(roundX(m_bankPlot, round), bankY(double(m_series.runningTotals[round])));
}

std::optional<QPointF> EveningChartDrawing::strengthPoint(int player, int round) const
{
    // Relies on each player's strengths holding an entry for every round up to roundCount.
    const std::optional<float>& strength = m_series.players[player].strengths[round];
    if (!strength)
        return std::nullopt;
    // Players with the same figure in a round stand side by side, centred
    // on the round, so that no mark hides another.
    int alike = 0;
    int before = 0;
    // Counts the players with exactly the same figure in this round and how many of them come
    // before this one; players with no figure match only each other and return early above.
    for (int other = 0; other < m_series.players.size(); ++other)
        if (m_series.players[other].strengths[round] == strength) {
            ++alike;
            if (other < player)
                ++before;
        }
    const double slot = m_strengthPlot.width() / double(std::max<qsizetype>(m_series.roundCount(), 1));
    // Marks sit 2.6 mark radii apart, closer when the group would take more than 80% of the slot.
    const double spacing = std::min(std::max(3.0, m_line * 0.3) * 2.6, slot * 0.8 / std::max(alike, 1));
    // Three alike: the first is at -spacing, the second on the round's centre, the third at
    // +spacing.
    const double offset = (before - (alike - 1) / 2.0) * spacing;
    return QPointF(roundX(m_strengthPlot, round) + offset, strengthY(double(*strength)));
}

void EveningChartDrawing::paint(QPainter& painter) const
{
    // The painter's state is saved and restored, so the caller's pen, brush and hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(m_area, kChartBackground);
    paintPanelFrame(painter, m_bankPlot, m_bankScale, QCoreApplication::translate("EveningChartDrawing", "Money banked per round"),
                    QCoreApplication::translate("EveningChartDrawing", "Pounds"), true);
    paintPanelFrame(painter, m_strengthPlot, m_strengthScale, QCoreApplication::translate("EveningChartDrawing", "Link strength per round"),
                    QCoreApplication::translate("EveningChartDrawing", "Link strength"), false);
    paintBanks(painter);
    paintStrengths(painter);
    paintBankLegend(painter);
    paintPlayerLegend(painter);
    painter.restore();
}

void EveningChartDrawing::paintPanelFrame(QPainter& painter, const QRectF& plot, const Scale& scale,
                                          const QString& title, const QString& yTitle, bool pounds) const
{
    const QFontMetricsF metrics(m_font);
    painter.setFont(m_titleFont);
    painter.setPen(kChartInk);
    const double titleHeight = QFontMetricsF(m_titleFont).height();
    // The title stands in the title room above the plot and may run across the whole area, legend
    // included.
    painter.drawText(QRectF(m_area.left() + m_margin, plot.top() - titleHeight - m_margin * 0.5,
                            m_area.width() - 2 * m_margin, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    // Level lines with their values on the left.
    painter.setFont(m_font);
    // The tolerance, a millionth of a step, keeps the top line despite floating error.
    for (double value = scale.low; value <= scale.high + scale.step * 1e-6; value += scale.step) {
        const double share = (value - scale.low) / (scale.high - scale.low);
        const double y = plot.bottom() - share * plot.height();
        // The zero line is drawn darker and thicker than the other level lines.
        const bool zero = std::abs(value) < scale.step * 1e-6;
        painter.setPen(QPen(zero ? kChartAxis : kChartGrid, zero ? 1.5 : 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kChartInk);
        // Labels are right-aligned to end 6 pixels left of the plot, the room layOut left for
        // them.
        painter.drawText(QRectF(m_area.left(), y - m_line / 2, plot.left() - 6 - m_area.left(), m_line),
                         Qt::AlignRight | Qt::AlignVCenter, pounds ? poundsText(value) : strengthTick(value));
    }
    painter.setPen(QPen(kChartAxis, 1.5));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // Round numbers below, as many as fit side by side.
    const qsizetype rounds = m_series.roundCount();
    if (rounds > 0) {
        const double slot = plot.width() / double(rounds);
        double widest = 0;
        for (int number : m_series.roundNumbers)
            widest = std::max(widest, metrics.horizontalAdvance(QString::number(number)));
        // Labels only every n-th round when they would crowd: the widest label 20 plus margin 10
        // over slots of 12 gives ceil(2.5) = 3, so every third round is numbered.
        const int every = std::max(1, int(std::ceil((widest + m_margin) / slot)));
        painter.setPen(kChartInk);
        for (int round = 0; round < rounds; round += every) {
            const double x = roundX(plot, round);
            painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
            // Each number's box spans the slots it stands for, centred on its round.
            painter.drawText(QRectF(x - slot * every / 2, plot.bottom() + 4, slot * every, m_line),
                             Qt::AlignHCenter | Qt::AlignTop, QString::number(m_series.roundNumbers[round]));
        }
    } else {
        painter.setPen(kChartAxis);
        painter.drawText(plot, Qt::AlignCenter, QCoreApplication::translate("EveningChartDrawing", kNoRoundsYet));
    }
    painter.setPen(kChartInk);
    // The axis title "Round" is drawn even with no rounds played, in the line below the numbers.
    painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + m_line, plot.width(), m_line),
                     Qt::AlignHCenter | Qt::AlignTop, QCoreApplication::translate("EveningChartDrawing", "Round"));

    // The value axis's title, on its side.
    painter.save();
    // Moves to the middle of the axis title's column beside the plot and turns a quarter turn
    // back, so the title reads upwards.
    painter.translate(m_area.left() + m_margin + m_line / 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -m_line / 2, plot.height(), m_line), Qt::AlignCenter, yTitle);
    painter.restore();
}

void EveningChartDrawing::paintBanks(QPainter& painter) const
{
    const qsizetype rounds = m_series.roundCount();
    // With no rounds there is nothing to draw, and the total line below would otherwise read round
    // 0 of empty data.
    if (rounds == 0)
        return;
    const QFontMetricsF metrics(m_font);
    painter.setFont(m_font);
    for (int round = 0; round < rounds; ++round) {
        const QRectF bar = barRect(round);
        painter.setPen(QPen(bankColour().darker(140), 1));
        painter.setBrush(bankColour());
        painter.drawRect(bar);
        // The bank's amount at the foot of its bar, clear of the running
        // total above; over the bar when the bar is too low to hold it.
        const QString amount = poundsText(double(m_series.banks[round]));
        const double slot = m_bankPlot.width() / double(rounds);
        // The amount is drawn only when it fits across its slot with a margin to spare.
        if (metrics.horizontalAdvance(amount) + m_margin <= slot) {
            // Inside the foot of a bar at least a line plus 4 pixels tall, otherwise just above
            // its top.
            const double top = bar.height() >= m_line + 4 ? bar.bottom() - m_line - 2 : bar.top() - m_line - 2;
            painter.setPen(kChartInk);
            painter.drawText(QRectF(bar.center().x() - slot / 2, top, slot, m_line), Qt::AlignHCenter | Qt::AlignBottom,
                             amount);
        }
    }
    const double mark = std::max(3.0, m_line * 0.3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(totalColour(), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // One path through every round's running total, so the joins are rounded rather than drawn as
    // separate segments.
    QPainterPath path(totalPoint(0));
    for (int round = 1; round < rounds; ++round)
        path.lineTo(totalPoint(round));
    painter.drawPath(path);
    // Diamonds go on after the line so the line never crosses them; the white edge keeps them
    // apart from the line.
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(totalColour());
    for (int round = 0; round < rounds; ++round) {
        const QPointF at = totalPoint(round);
        const QPolygonF diamond({at + QPointF(0, -mark * 1.3), at + QPointF(mark * 1.3, 0),
                                 at + QPointF(0, mark * 1.3), at + QPointF(-mark * 1.3, 0)});
        painter.drawPolygon(diamond);
    }
}

void EveningChartDrawing::paintMark(QPainter& painter, int player, const QPointF& at, bool last) const
{
    const double mark = std::max(3.0, m_line * 0.3);
    const QColor colour = playerColour(player);
    // Only the round a voted-off player left on gets a cross instead of the usual mark.
    if (last) {
        // The round the player was voted off: a cross.
        painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at + QPointF(-mark * 1.2, -mark * 1.2), at + QPointF(mark * 1.2, mark * 1.2));
        painter.drawLine(at + QPointF(-mark * 1.2, mark * 1.2), at + QPointF(mark * 1.2, -mark * 1.2));
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Dashed players get squares and the others circles, so two players sharing a hue differ in
    // mark as well as line.
    if (dashedPlayer(player))
        painter.drawRect(QRectF(at.x() - mark, at.y() - mark, 2 * mark, 2 * mark));
    else
        painter.drawEllipse(at, mark, mark);
}

void EveningChartDrawing::paintStrengths(QPainter& painter) const
{
    painter.save();
    // The clip reaches one text line past the plot, so marks on its edges are drawn whole but
    // nothing runs far outside.
    painter.setClipRect(m_strengthPlot.adjusted(-m_line, -m_line, m_line, m_line));
    for (int player = 0; player < m_series.players.size(); ++player) {
        QPen pen(playerColour(player), 2, dashedPlayer(player) ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        for (int round = 0; round + 1 < m_series.roundCount(); ++round) {
            const std::optional<QPointF> from = strengthPoint(player, round);
            const std::optional<QPointF> to = strengthPoint(player, round + 1);
            // A round without a figure breaks the line: no segment leads into it or out of it.
            if (from && to)
                painter.drawLine(*from, *to);
        }
    }
    // The marks over every line, so that no line hides a mark.
    for (int player = 0; player < m_series.players.size(); ++player) {
        const StrengthLine& line = m_series.players[player];
        // The cross is drawn on lastRound only when the player was voted off.
        const int last = line.lastRound();
        for (int round = 0; round < m_series.roundCount(); ++round)
            if (const std::optional<QPointF> at = strengthPoint(player, round))
                paintMark(painter, player, *at, line.votedOff && round == last);
    }
    painter.restore();
}

void EveningChartDrawing::paintBankLegend(QPainter& painter) const
{
    const double swatch = m_line * 2.2;
    // The bank legend uses the chart's main letters, not the possibly smaller legend font.
    const double row = m_line * 1.25;
    double y = m_bankLegend.top();
    painter.setFont(m_font);
    painter.setPen(QPen(bankColour().darker(140), 1));
    painter.setBrush(bankColour());
    painter.drawRect(QRectF(m_bankLegend.left() + swatch * 0.2, y + row * 0.2, swatch * 0.6, row * 0.6));
    painter.setPen(kChartInk);
    painter.drawText(QRectF(m_bankLegend.left() + swatch + m_margin * 0.5, y, m_bankLegend.width() - swatch, row),
                     Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("EveningChartDrawing", "Round bank"));
    y += row;
    const QPointF middle(m_bankLegend.left() + swatch / 2, y + row / 2);
    const double mark = std::max(3.0, m_line * 0.3) * 1.3;
    painter.setPen(QPen(totalColour(), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(m_bankLegend.left(), middle.y()), QPointF(m_bankLegend.left() + swatch, middle.y()));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(totalColour());
    painter.drawPolygon(QPolygonF({middle + QPointF(0, -mark), middle + QPointF(mark, 0), middle + QPointF(0, mark),
                                   middle + QPointF(-mark, 0)}));
    painter.setPen(kChartInk);
    painter.drawText(QRectF(m_bankLegend.left() + swatch + m_margin * 0.5, y, m_bankLegend.width() - swatch, row),
                     Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("EveningChartDrawing", "Running total"));
}

void EveningChartDrawing::paintPlayerLegend(QPainter& painter) const
{
    const QFontMetricsF metrics(m_legendFont);
    const double swatch = metrics.height() * 2.2;
    const double row = m_legendRow;
    // The legend's width is shared equally between its columns, each name cut with an ellipsis to
    // the room left after the swatch.
    const double columnWidth = m_playerLegend.width() / m_legendColumns;
    const double textWidth = columnWidth - swatch - m_margin;
    painter.setFont(m_legendFont);
    bool anyVotedOff = false;
    for (int player = 0; player < m_series.players.size(); ++player) {
        const StrengthLine& line = m_series.players[player];
        anyVotedOff = anyVotedOff || line.votedOff;
        // Fills column by column: with 7 rows, player 9 goes in the second column, third row.
        const double x = m_playerLegend.left() + (player / m_legendRows) * columnWidth;
        const double y = m_playerLegend.top() + (player % m_legendRows) * row;
        const QPointF middle(x + swatch / 2, y + row / 2);
        painter.setPen(QPen(playerColour(player), 2, dashedPlayer(player) ? Qt::DashLine : Qt::SolidLine,
                            Qt::RoundCap));
        painter.drawLine(QPointF(x, middle.y()), QPointF(x + swatch, middle.y()));
        paintMark(painter, player, middle, false);
        painter.setPen(kChartInk);
        painter.drawText(QRectF(x + swatch + m_margin * 0.5, y, textWidth, row), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(line.label, Qt::ElideRight, textWidth));
    }
    // What the cross at the end of a line means.
    if (anyVotedOff) {
        // The note takes the row below the first column's last used row, which is row min(rows,
        // players).
        const double y = m_playerLegend.top() + std::min<int>(m_legendRows, int(m_series.players.size())) * row;
        painter.setPen(kChartAxis);
        painter.drawText(QRectF(m_playerLegend.left(), y, m_playerLegend.width(), row),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(QCoreApplication::translate("EveningChartDrawing", kVotedOffNote), Qt::ElideRight, m_playerLegend.width()));
    }
}
