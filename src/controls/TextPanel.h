// A panel on which lines of text are printed from the top down, in print zones
// of 14 average character widths. It keeps what was printed, paints it, and
// gives it to screen readers as its text. A panel that may hold more lines than
// it can show gets a vertical scroll bar once they run past its bottom edge.
#pragma once

#include "screen/PanelSurface.h"
#include "controls/PanelLine.h"

#include <QColor>
#include <QFrame>
#include <QHash>
#include <QList>

#include <optional>

class QScrollBar;

class TextPanel : public QFrame, public PanelSurface {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent = nullptr);

    void ClearPanel() override;
    void PrintLine(const QList<PanelItem>& items = {}) override;
    void SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold = std::nullopt) override;
    PanelPrint printed() const override;

    // Lines past the bottom edge can be scrolled to (the roster and the tables);
    // without, they are cut off there (the marker's hanging chain).
    void setScrollsWhenFull(bool scrolls);
    // In a table panel, an item with another after it that would reach past
    // the start of its next print zone is painted shortened with "…", so that
    // the figures after it stay in their zones; the lines keep the whole text.
    void setKeepsColumns(bool keeps) { m_keepsColumns = keeps; }
    // Paints everything at `zoom` times its size: the lines, their zones and
    // the scroll bar; the lines' places stay at actual size.
    void setZoom(double zoom);
    // Lines painted in a colour of their own (by index), the rest in the
    // panel's text colour; what is printed stays as it is.
    void setLineColours(const QHash<qsizetype, QColor>& colours);
    const QHash<qsizetype, QColor>& lineColours() const { return m_lineColours; }
    double zoom() const { return m_zoom; }
    // How far the lines are scrolled up, in pixels; 0 shows the first line at the top.
    int scrolledBy() const;
    // The scroll bar, standing beside the panel's right edge while the panel
    // shows and its lines run past the bottom edge.
    const QScrollBar* scrollBar() const { return m_scrollBar; }

    double fontSize() const { return m_pointSize; }
    bool fontBold() const { return m_bold; }
    const QList<PanelLine>& lines() const { return m_lines; }
    QStringList lineTexts() const;
    // The printed lines joined by "\n".
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitScrollBar();
    // True while the lines run past the bottom edge of a panel that scrolls.
    bool scrolls() const;
    void announceChange();
    void tellScreenReaders();
    void finishReprint();
    void updateBand(const PanelLine& line);
    // Where a line's letters may be painted, in the panel's own pixels.
    QRect inkBand(const PanelLine& line, int scrolled) const;
    // The height of the contents, in the lines' actual-size pixels.
    int visibleHeight() const;

    QList<PanelLine> m_lines;
    // Lines cleared during the current event that may still be on screen,
    // while m_reprinting; see ClearPanel.
    QList<PanelLine> m_shown;
    bool m_reprinting = false;
    double m_pointSize = 8.25;
    bool m_bold = false;
    int m_nextTop = 0;
    // The text as screen readers were last told it, and whether a change is
    // waiting to be told.
    QString m_toldText;
    QString m_toldSummary;
    bool m_announcePending = false;
    QScrollBar* m_scrollBar = nullptr;
    // Lines in the panel when it was first cleared in this event: a table
    // printed again with as many lines keeps its scroll position, anything else
    // starts at the top. The scroll bar is fitted once the event is over.
    qsizetype m_linesBeforeClear = 0;
    bool m_scrollWaits = false;
    bool m_keepsColumns = false;
    double m_zoom = 1.0;
    QHash<qsizetype, QColor> m_lineColours;
};
