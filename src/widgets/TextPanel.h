// A panel on which lines of text are printed from the top down, in print zones
// of 14 average character widths. It keeps what was printed, paints it, and
// gives it to screen readers as its text.
#pragma once

#include "screen/PanelSurface.h"
#include "widgets/PanelLine.h"

#include <QFrame>
#include <QList>

#include <optional>

class TextPanel : public QFrame, public PanelSurface {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent = nullptr);

    void ClearPanel() override;
    void PrintLine(const QList<PanelItem>& items = {}) override;
    void SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold = std::nullopt) override;
    PanelPrint printed() const override;

    double fontSize() const { return m_pointSize; }
    bool fontBold() const { return m_bold; }
    const QList<PanelLine>& lines() const { return m_lines; }
    QStringList lineTexts() const;
    // The printed lines joined by "\n".
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void announceChange();
    void tellScreenReaders();
    void finishReprint();
    void updateBand(const PanelLine& line);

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
    bool m_announcePending = false;
};
