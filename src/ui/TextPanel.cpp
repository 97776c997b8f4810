// A panel on which lines of text are printed.
#include "ui/TextPanel.h"

#include "ui/PanelFont.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// No panel shows more than this many characters of one item; longer items are
// measured by their beginning and drawn only as far as they can be seen.
constexpr qsizetype kLongItem = 4096;

// Items over kLongItem characters are estimated as the average width of their first kLongItem
// characters times their length, capped at 1e9 so the int cannot overflow. For example, 8192
// characters whose first 4096 measure 20480 pixels give 5 per character, so 40960.
int itemWidth(const QFontMetrics& metrics, const QString& text)
{
    if (text.size() <= kLongItem)
        return metrics.horizontalAdvance(text);
    const double perChar = metrics.horizontalAdvance(text.left(kLongItem)) / double(kLongItem);
    return int(std::min(perChar * double(text.size()), 1e9));
}

} // namespace

// Qt::TabFocus lets the panel take focus by Tab but not by click, so the focus rectangle drawn in
// paintEvent appears only after tabbing in.
TextPanel::TextPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
}

void TextPanel::ClearPanel()
{
    // An already empty panel neither repaints nor sends an accessibility event.
    if (m_lines.isEmpty() && m_nextTop == 0)
        return;
    m_lines.clear();
    m_nextTop = 0;
    update();
    announceChange();
}

// The first item sits at zone 0. With zones 100 pixels wide and a first item 250 pixels wide, the
// next item has reached = (250+99)/100 = 3, against previousZone+1 = 1, so it starts in zone 3 at
// 300.
void TextPanel::PrintLine(const QList<PanelItem>& items)
{
    const QFont font = PanelFont(m_pointSize, m_bold);
    const QFontMetrics metrics(font);
    const int zoneWidth = PrintZoneWidth(font);

    PanelLine line;
    line.pointSize = m_pointSize;
    line.bold = m_bold;
    line.top = m_nextTop;
    line.height = metrics.height();
    int left = 0;
    for (const PanelItem& item : items) {
        if (!line.items.isEmpty()) {
            // The next item starts at the next zone, or further when the item
            // before reaches into it.
            const int previousZone = line.zones.last();
            const int reached = (left + zoneWidth - 1) / zoneWidth;
            const int zone = std::max(previousZone + 1, reached);
            left = zone * zoneWidth;
        }
        line.items.append(item.text);
        line.zones.append(zoneWidth > 0 ? left / zoneWidth : 0);
        line.lefts.append(left);
        // The clamp stops very long items from pushing left past the int range.
        left = int(std::min<qint64>(qint64(left) + itemWidth(metrics, item.text), 1000000000));
    }
    // Lines stack downwards: each starts where the one before ended and takes the height of its
    // own font.
    m_nextTop += line.height;
    m_lines.append(line);

    const QRect inside = contentsRect();
    // Only the band of the new line is repainted.
    update(QRect(inside.left(), inside.top() + line.top, inside.width(), line.height));
    announceChange();
}

// An unset argument leaves that setting as it is. Lines already printed keep the font stored with
// them; new settings apply only to later PrintLine calls.
void TextPanel::SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold)
{
    if (pointSize)
        m_pointSize = *pointSize;
    if (bold)
        m_bold = *bold;
}

QStringList TextPanel::lineTexts() const
{
    QStringList texts;
    texts.reserve(m_lines.size());
    for (const PanelLine& line : m_lines)
        texts.append(line.text());
    return texts;
}

QString TextPanel::text() const
{
    return lineTexts().join(u'\n');
}

void TextPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.setClipRect(inside.intersected(event->rect()));
    painter.setPen(palette().color(QPalette::WindowText));
    for (const PanelLine& line : m_lines) {
        // Lines are stored in top order, so once one starts below the visible area, all the rest
        // do too.
        if (line.top >= inside.height())
            break;
        const QRect band(inside.left(), inside.top() + line.top, inside.width(), line.height);
        if (!band.intersects(event->rect()) || line.items.isEmpty())
            continue;
        const QFont font = PanelFont(line.pointSize, line.bold);
        painter.setFont(font);
        const int baseline = band.top() + QFontMetrics(font).ascent();
        // Items that start past the right edge are skipped, and each item is drawn only up to
        // kLongItem characters, with the clip cutting off the rest.
        for (qsizetype i = 0; i < line.items.size(); ++i)
            if (line.lefts[i] < inside.width())
                painter.drawText(inside.left() + line.lefts[i], baseline, line.items[i].left(kLongItem));
    }
    // The focus rectangle is drawn one pixel inside the contents.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = inside.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TextPanel::announceChange()
{
    // The text-update event is built only while an accessibility client is active.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::TextUpdated);
    QAccessible::updateAccessibility(&event);
}
