// One text of the audience display, drawn in big type that fits its place: a
// name, an amount, the clock, a caption, a rung of the chain. It may stand on a
// coloured plate. Screen readers get its text as static text or, inside a list,
// as a list item that may be selected.
#pragma once

#include "audience/AudienceTextFit.h"

#include <QColor>
#include <QHash>
#include <QWidget>

struct AudienceLook {
    QColor ink;
    QColor plate; // none when invalid
    QColor edge;  // none when invalid
    bool bold = true;
    bool glow = false; // a bright edge with a soft light around it, for what comes next

    bool operator==(const AudienceLook& other) const = default;
};

class AudienceLabel : public QWidget {
    Q_OBJECT
public:
    enum class Sizing {
        AsText,         // fitted to the text itself
        StableDigits,   // fitted as if every digit were 0, so that counting keeps one size
        Sample,         // fitted to the sample text
    };

    AudienceLabel(const char* name, const QString& accessibleName, QWidget* parent);

    // The text as it was given (screen readers get it so); shown split at its
    // line breaks with runs of blanks made one.
    void setText(const QString& text);
    QString text() const { return m_text; }

    void setLook(const AudienceLook& look);
    const AudienceLook& look() const { return m_look; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    void setWrap(bool wrap);
    void setSizing(Sizing sizing, const QString& sample = QString());
    // The largest type, in pixels; the label's height when 0.
    void setLargestPixelSize(int pixels);

    // A list item (a rung of the chain, a player) rather than static text.
    void setListItem(bool item) { m_listItem = item; }
    bool isListItem() const { return m_listItem; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }

    // The text as laid out in the label's present size.
    const FittedText& fitted() const;
    // Where the text stands within the label.
    QRectF textRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refit();
    void forgetFits();
    QRectF textBox() const;

    QString m_text;
    QStringList m_lines;
    AudienceLook m_look;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_wrap = false;
    Sizing m_sizing = Sizing::AsText;
    QString m_sample;
    int m_largestPixelSize = 0;
    bool m_listItem = false;
    bool m_selected = false;
    mutable FittedText m_fitted;
    mutable bool m_fitStale = true;
    // Fits made in the present size, by the text they were sized by: names,
    // amounts and times come back, and a fit is a search over type sizes.
    QHash<QString, FittedText> m_fits;
};
