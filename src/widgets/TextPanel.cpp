// A panel on which lines of text are printed.
#include "widgets/TextPanel.h"

#include "widgets/PanelFont.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// No panel shows more than this many characters of one item; longer items are
// measured by their beginning and drawn only as far as they can be seen.
constexpr qsizetype kLongItem = 4096;

// Letters may stand a little out of their line: on a high-density screen the
// face is drawn unhinted, and descenders and accents can reach part of a pixel
// beyond the line's whole-pixel height. A line is repainted with this much to
// spare above and below, so that nothing of it is left behind or cut off.
constexpr int kInkOverflow = 2;

// Where a line's letters may be painted, inside the panel's contents.
QRect inkBand(const QRect& inside, const PanelLine& line)
{
    return QRect(inside.left(), inside.top() + line.top - kInkOverflow, inside.width(),
                 line.height + 2 * kInkOverflow);
}

int itemWidth(const PanelFace& face, const QString& text)
{
    if (text.size() <= kLongItem)
        return face.textWidth(text);
    const double perChar = face.metrics.horizontalAdvance(text.left(kLongItem)) / double(kLongItem);
    return int(std::min(perChar * double(text.size()), 1e9));
}

} // namespace

TextPanel::TextPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
}

void TextPanel::ClearPanel()
{
    if (m_lines.isEmpty() && m_nextTop == 0)
        return;
    if (m_reprinting) {
        // Cleared twice within one event: no longer worth comparing.
        m_shown.clear();
        m_lines.clear();
        m_reprinting = false;
        update();
    } else {
        // The cleared lines stay on screen for now. Each line printed next is
        // compared with the one it replaces and only a changed one is
        // repainted; once the event is over, the lines left over are erased.
        m_shown = std::move(m_lines);
        m_lines.clear();
        m_lines.reserve(m_shown.size());
        m_reprinting = true;
        QMetaObject::invokeMethod(this, &TextPanel::finishReprint, Qt::QueuedConnection);
    }
    m_nextTop = 0;
    announceChange();
}

void TextPanel::finishReprint()
{
    if (!m_reprinting)
        return;
    for (qsizetype i = m_lines.size(); i < m_shown.size(); ++i)
        updateBand(m_shown[i]);
    m_shown.clear();
    m_reprinting = false;
}

void TextPanel::updateBand(const PanelLine& line)
{
    // An empty line draws nothing, and a line below the bottom edge is not seen.
    const QRect inside = contentsRect();
    if (!line.items.isEmpty() && line.top - kInkOverflow < inside.height())
        update(inkBand(inside, line).intersected(inside));
}

void TextPanel::PrintLine(const QList<PanelItem>& items)
{
    const PanelFace& face = CachedPanelFace(m_pointSize, m_bold);
    const int zoneWidth = face.zoneWidth;

    PanelLine line;
    line.pointSize = m_pointSize;
    line.bold = m_bold;
    line.top = m_nextTop;
    line.height = face.metrics.height();
    line.items.reserve(items.size());
    line.zones.reserve(items.size());
    line.lefts.reserve(items.size());
    int left = 0;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& text = items[i].text;
        if (i > 0) {
            // The next item starts at the next zone, or further when the item
            // before reaches into it.
            const int previousZone = line.zones.last();
            const int reached = (left + zoneWidth - 1) / zoneWidth;
            const int zone = std::max(previousZone + 1, reached);
            left = zone * zoneWidth;
        }
        line.items.append(text);
        line.zones.append(zoneWidth > 0 ? left / zoneWidth : 0);
        line.lefts.append(left);
        // Only an item with another after it is measured: its width decides
        // where the next one starts.
        if (i + 1 < items.size())
            left = int(std::min<qint64>(qint64(left) + itemWidth(face, text), 1000000000));
    }
    m_nextTop += line.height;

    const qsizetype index = m_lines.size();
    if (!m_reprinting || index >= m_shown.size()) {
        updateBand(line);
    } else if (!(m_shown[index] == line)) {
        updateBand(m_shown[index]);
        updateBand(line);
    }
    m_lines.append(std::move(line));
    announceChange();
}

void TextPanel::SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold)
{
    if (pointSize)
        m_pointSize = *pointSize;
    if (bold)
        m_bold = *bold;
}

PanelPrint TextPanel::printed() const
{
    PanelPrint print;
    print.lines.reserve(m_lines.size());
    for (const PanelLine& line : m_lines)
        print.lines.append({line.items, line.pointSize, line.bold});
    print.pointSize = m_pointSize;
    print.bold = m_bold;
    return print;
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
    const QRect inside = contentsRect();
    // The frame is drawn only when the repaint reaches it.
    if (!inside.contains(event->rect()))
        QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(inside.intersected(event->rect()));
    painter.setPen(palette().color(QPalette::WindowText));
    for (const PanelLine& line : m_lines) {
        if (line.top - kInkOverflow >= inside.height())
            break;
        if (line.items.isEmpty() || !inkBand(inside, line).intersects(event->rect()))
            continue;
        const PanelFace& face = CachedPanelFace(line.pointSize, line.bold);
        painter.setFont(face.font);
        const int baseline = inside.top() + line.top + face.metrics.ascent();
        for (qsizetype i = 0; i < line.items.size(); ++i)
            if (line.lefts[i] < inside.width())
                painter.drawText(inside.left() + line.lefts[i], baseline, line.items[i].left(kLongItem));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = inside.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TextPanel::announceChange()
{
    // Told once the event is over, as one change from the text last told to
    // what stands now, however many lines were printed in between.
    if (m_announcePending)
        return;
    m_announcePending = true;
    QMetaObject::invokeMethod(this, &TextPanel::tellScreenReaders, Qt::QueuedConnection);
}

void TextPanel::tellScreenReaders()
{
    m_announcePending = false;
    const bool listening = QAccessible::isActive();
    if (!listening && m_toldText.isEmpty() && m_lines.isEmpty())
        return;
    QString now = text();
    if (now == m_toldText)
        return;
    if (listening) {
        // Only the part that changed: what lies between the common beginning
        // and the common end of the old and the new text.
        const QString& old = m_toldText;
        qsizetype head = 0;
        const qsizetype shorter = std::min(old.size(), now.size());
        while (head < shorter && old[head] == now[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
            ++tail;
        QAccessibleTextUpdateEvent event(this, int(head), old.mid(head, old.size() - head - tail),
                                         now.mid(head, now.size() - head - tail));
        QAccessible::updateAccessibility(&event);
    }
    m_toldText = std::move(now);
}
