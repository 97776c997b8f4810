// A list on the audience display: the chain's rungs or the players.
#include "audience/AudienceList.h"

#include "audience/AudienceLabel.h"

#include <algorithm>
#include <cmath>

// Only displays: it takes no focus and lets mouse events pass through to what lies beneath.
AudienceList::AudienceList(const char* name, const QString& accessibleName, Arrangement arrangement,
                           QWidget* parent)
    : QWidget(parent), m_arrangement(arrangement)
{
    setObjectName(QLatin1String(name));
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

AudienceLabel* AudienceList::makeItem(int index)
{
    // Each item's object name is the list's name followed by its 1-based number, so the first item
    // of a list gets the suffix 1.
    const QByteArray name = objectName().toLatin1() + QByteArray::number(index + 1);
    auto* label = new AudienceLabel(name.constData(), QString(), this);
    label->setListItem(true);
    label->setLook(m_itemLook);
    // Rung amounts are all fitted to one sample width, so every rung shows the same type size.
    if (m_arrangement == Arrangement::Rungs)
        label->setSizing(AudienceLabel::Sizing::Sample, QStringLiteral("£1,000"));
    else
        label->setWrap(true); // a long name may take two lines
    return label;
}

void AudienceList::setItems(const QStringList& texts)
{
    // Unchanged texts return at once, with no relabelling and no rearranging.
    if (texts == items())
        return;
    // Compared with the count before this call, so growing or shrinking the list is what triggers
    // arrange for rungs.
    const bool reshaped = texts.size() != m_shown;
    // Labels are only ever created here, never deleted; surplus ones are hidden and reused when
    // the list grows again.
    while (m_items.size() < texts.size())
        m_items.append(makeItem(int(m_items.size())));
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        AudienceLabel* label = m_items[i];
        if (i < texts.size()) {
            label->setText(texts[i]);
            // Screen readers read an item by its accessible name, so it follows the text; it is
            // set only when it differs.
            if (label->accessibleName() != texts[i])
                label->setAccessibleName(texts[i]);
        }
        label->setVisible(i < texts.size());
    }
    m_shown = texts.size();
    // Rungs keep their places; names are set in one type again.
    if (reshaped || m_arrangement == Arrangement::Columns)
        arrange();
}

// Only the shown items count; hidden leftover labels keep old texts that must not appear here.
QStringList AudienceList::items() const
{
    QStringList texts;
    for (qsizetype i = 0; i < m_shown; ++i)
        texts.append(m_items[i]->text());
    return texts;
}

// Runs over hidden labels too, so -1 or any index past the shown items clears every selection.
void AudienceList::setSelected(int index)
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items[i]->setSelected(i == index);
}

// Looks only among shown items and returns the first selected one.
int AudienceList::selected() const
{
    for (qsizetype i = 0; i < m_shown; ++i)
        if (m_items[i]->isSelected())
            return int(i);
    return -1;
}

void AudienceList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void AudienceList::arrange()
{
    const int shown = int(m_shown);
    // With nothing shown there is nothing to place.
    if (shown == 0)
        return;
    if (m_arrangement == Arrangement::Rungs) {
        // Nine plates with a gap of a fifth of a plate between them.
        const double pitch = height() / (shown - 0.2);
        const double plate = pitch * 0.8;
        for (int i = 0; i < shown; ++i) {
            // Both edges come from the exact pitch, so rounding never builds up down the column.
            const int top = int(std::lround(i * pitch));
            m_items[i]->setGeometry(0, top, width(), int(std::lround(i * pitch + plate)) - top);
        }
        return;
    }
    // Columns of at most five names, filled downwards; every name in the
    // type the longest needs (wrapped on two lines first), so that they look alike.
    const int columns = std::clamp((shown + 4) / 5, 1, 4);
    const int rows = (shown + columns - 1) / columns;
    const double cellWidth = double(width()) / columns;
    // At least a third of the height per row, so two names stand in cells no taller than three
    // would use.
    const double cellHeight = double(height()) / std::max(rows, 3);
    // Four per cent of the cell width is taken off each side of each cell.
    const int gap = int(cellWidth * 0.04);
    for (int i = 0; i < shown; ++i) {
        // Column-major: an index fills its column downwards before moving right.
        const int column = i / rows;
        const int row = i % rows;
        const int left = int(std::lround(column * cellWidth)) + gap;
        const int top = int(std::lround(row * cellHeight));
        // First pass: each label fits its own name, capped at 62% of the cell height.
        m_items[i]->setLargestPixelSize(int(cellHeight * 0.62));
        m_items[i]->setGeometry(left, top, int(std::lround((column + 1) * cellWidth)) - gap - left,
                                int(std::lround((row + 1) * cellHeight)) - top);
    }
    // Second pass: the smallest size the first pass produced becomes every label's cap, so all
    // names show in one type; fitted() is laid out in the new geometry set above.
    int smallest = int(cellHeight * 0.62);
    for (int i = 0; i < shown; ++i)
        smallest = std::min(smallest, m_items[i]->fitted().font.pixelSize());
    for (int i = 0; i < shown; ++i)
        m_items[i]->setLargestPixelSize(smallest);
}
