// The evening chart drawn on any painter: the money banked in each round as
// bars with the running total as a line, above each player's link strength
// round by round as lines; each picture with its title, axes, axis labels and
// legend, laid out to fill the rectangle it is given.
#pragma once

#include "record/EveningSeries.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

class QPainter;

class EveningChartDrawing {
public:
    EveningChartDrawing(const EveningSeries& series, const QRectF& area);

    void paint(QPainter& painter) const;

    // Where the pictures stand, for whoever needs to find a part of them.
    QRectF bankPlot() const { return m_bankPlot; }
    QRectF strengthPlot() const { return m_strengthPlot; }
    QRectF barRect(int round) const;
    QPointF totalPoint(int round) const;
    // Where a player's strength in a round is marked; none when the player
    // was not on the roster in that round.
    std::optional<QPointF> strengthPoint(int player, int round) const;

    // A player's colour, by their order in the series: ten hues that stay
    // readable on white, taken again for each next ten players. Every second
    // ten (the eleventh to the twentieth player, the thirty-first to the
    // fortieth, and so on) is drawn with dashed lines and square marks, the
    // others with solid lines and round marks.
    static QColor playerColour(int player);
    static bool dashedPlayer(int player);
    static QColor bankColour();
    static QColor totalColour();

private:
    struct Scale {
        double low = 0;
        double high = 1;
        double step = 1;
    };

    void layOut();
    double bankY(double pounds) const;
    double strengthY(double strength) const;
    double roundX(const QRectF& plot, int round) const;

    void paintPanelFrame(QPainter& painter, const QRectF& plot, const Scale& scale, const QString& title,
                         const QString& yTitle, bool pounds) const;
    void paintBanks(QPainter& painter) const;
    void paintStrengths(QPainter& painter) const;
    void paintBankLegend(QPainter& painter) const;
    void paintPlayerLegend(QPainter& painter) const;
    void paintMark(QPainter& painter, int player, const QPointF& at, bool last) const;

    EveningSeries m_series;
    QRectF m_area;
    QFont m_font;
    QFont m_titleFont;
    QFont m_legendFont;
    double m_legendRow = 15;
    int m_legendRows = 1;
    double m_line = 12;   // a line of text, in pixels
    double m_margin = 8;
    QRectF m_bankPlot;
    QRectF m_strengthPlot;
    QRectF m_bankLegend;
    QRectF m_playerLegend;
    int m_legendColumns = 1;
    Scale m_bankScale;
    Scale m_strengthScale;
};
