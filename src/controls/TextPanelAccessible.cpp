// How screen readers see a text panel.
#include "controls/TextPanelAccessible.h"

#include <cmath>

#include "controls/PanelFont.h"
#include "controls/PanelReading.h"
#include "controls/TextPanel.h"

namespace {

// Qt calls this with each object's class name. It builds the interface only when the name is
// "TextPanel" and the object really casts to a TextPanel, and returns null for anything else so Qt
// looks elsewhere.
QAccessibleInterface* createForPanel(const QString& className, QObject* object)
{
    if (className == QLatin1String("TextPanel"))
        if (auto* panel = qobject_cast<TextPanel*>(object))
            return new TextPanelAccessible(panel);
    return nullptr;
}

// No item is measured past this many characters; panels show far fewer.
constexpr qsizetype kMeasuredItem = 4096;

// Pixel width of the first `count` characters of `text` in this face. At most kMeasuredItem
// characters are measured, and QString::left gives the whole string when `count` is larger than
// it.
int advance(const PanelFace& face, const QString& text, qsizetype count)
{
    return face.metrics.horizontalAdvance(text.left(std::min(count, kMeasuredItem)));
}

// Where character `column` of a printed line is painted, in pixels from the
// left of the panel's contents, and how wide it is. Blanks that carry an item
// to its print zone share the gap before that item.
QPair<int, int> columnSpan(const PanelLine& line, int column)
{
    const PanelFace& face = CachedPanelFace(line.pointSize, line.bold);
    qsizetype start = 0; // column where the current item starts
    int end = 0;         // pixel where the item before ends
    for (qsizetype i = 0; i < line.items.size(); ++i) {
        const QString& item = line.items[i];
        const int left = line.lefts.value(i);
        if (i > 0) {
            // An item's zone number times kZoneColumns is the column where its zone starts. At
            // least one blank always separates two items, even when the item before already
            // reaches into this zone.
            const qsizetype zoneColumn = qsizetype(line.zones.value(i)) * PanelLine::kZoneColumns;
            const qsizetype blanks = std::max<qsizetype>(1, zoneColumn - start);
            if (column < start + blanks) {
                // The pixel gap from the previous item's end to this item's left edge is split
                // evenly among the blanks, with a negative gap counted as none. With 4 blanks over
                // 40 pixels, blank 2 starts at end + 20 and is 10 wide.
                const double share = double(std::max(left - end, 0)) / double(blanks);
                const qsizetype nth = column - start;
                return {end + int(share * double(nth)), std::max(1, int(share))};
            }
            start += blanks;
        }
        if (column < start + item.size()) {
            const qsizetype within = column - start;
            // The character starts after the advance of those before it in the item. Its width is
            // the advance through it minus that, so the spans of one item touch without gaps.
            const int x = left + advance(face, item, within);
            return {x, std::max(1, advance(face, item, within + 1) - (x - left))};
        }
        // Keeps this item's right edge, so the blanks before the next item share the gap from
        // here.
        end = left + advance(face, item, item.size());
        start += item.size();
    }
    // The line break after the last item.
    return {end, std::max(1, face.metrics.horizontalAdvance(u' '))};
}

} // namespace

// Reported as editable text, with state() marking it read-only.
TextPanelAccessible::TextPanelAccessible(TextPanel* panel)
    : QAccessibleWidget(panel, QAccessible::EditableText)
{
}

// The static flag makes only the first call install the factory, although every dialog shaped by
// ShapeDialog calls this.
void TextPanelAccessible::installFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForPanel);
        installed = true;
    }
}

// The cast holds because the only constructor takes a TextPanel.
const TextPanel* TextPanelAccessible::panel() const
{
    return static_cast<const TextPanel*>(object());
}

// Screen readers reach the text interface through this cast. Every other interface type goes to
// the widget's own handling.
void* TextPanelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The value is the whole printed text. The description is the one set on the widget, and
// PanelSummary only when none is set.
QString TextPanelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return panel()->text();
    if (kind == QAccessible::Description) {
        const QString given = QAccessibleWidget::text(kind);
        return given.isEmpty() ? PanelSummary(*panel()) : given;
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State TextPanelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

// There is never a selection, so any index reads as an empty range at 0.
void TextPanelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

// A negative end, or one past the text, means the end of the text, and the start is clamped
// between 0 and the end. For "AB\nC", text(3, -1) gives "C", and text(5, 2) gives "".
QString TextPanelAccessible::text(int startOffset, int endOffset) const
{
    const QString all = panel()->text();
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

// The count includes the "\n" between lines, so it matches the offsets lineAt uses.
int TextPanelAccessible::characterCount() const
{
    return int(panel()->text().size());
}

int TextPanelAccessible::lineAt(int offset, int* lineStart) const
{
    const QList<PanelLine>& lines = panel()->lines();
    int start = 0;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int length = int(lines[index].text().size());
        // The last line has no break after it; its end is the end of the text.
        if (offset >= start && offset <= start + length) {
            *lineStart = start;
            return int(index);
        }
        start += length + 1;
    }
    *lineStart = -1;
    return -1;
}

// The start is summed again from the lines before. Because the last line gets no "\n", its end
// offset equals characterCount. An index out of range gives -1 offsets, which textBeforeOffset and
// textAfterOffset rely on at either end.
QString TextPanelAccessible::lineWithBreak(int index, int* startOffset, int* endOffset) const
{
    const QList<PanelLine>& lines = panel()->lines();
    if (index < 0 || index >= lines.size()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    int start = 0;
    for (int before = 0; before < index; ++before)
        start += int(lines[before].text().size()) + 1;
    QString line = lines[index].text();
    if (index + 1 < lines.size())
        line += u'\n';
    *startOffset = start;
    *endOffset = start + int(line.size());
    return line;
}

// The column is measured at actual size, moved up by the scroll, scaled by zoom, placed inside the
// contents rect and mapped to the screen. Widths and heights are rounded up so that a span of
// fractional pixels still covers its character.
QRect TextPanelAccessible::characterRect(int offset) const
{
    int lineStart = 0;
    const int index = lineAt(offset, &lineStart);
    if (index < 0)
        return QRect();
    const TextPanel* shown = panel();
    const PanelLine& line = shown->lines()[index];
    const QPair<int, int> span = columnSpan(line, offset - lineStart);
    const QPoint inside = shown->contentsRect().topLeft();
    const double zoom = shown->zoom();
    const QPoint topLeft(inside.x() + int(span.first * zoom), inside.y() + int((line.top - shown->scrolledBy()) * zoom));
    return QRect(shown->mapToGlobal(topLeft), QSize(int(std::ceil(span.second * zoom)), int(std::ceil(line.height * zoom))));
}

// Reverses characterRect: zoom is divided out and the scroll added, giving the lines' actual-size
// coordinates. A point outside the contents or between lines gives -1. A point past a line's last
// character gives the offset of that line's break.
int TextPanelAccessible::offsetAtPoint(const QPoint& point) const
{
    const TextPanel* shown = panel();
    const QRect inside = shown->contentsRect();
    const QPoint local = shown->mapFromGlobal(point);
    if (!inside.contains(local))
        return -1;
    const int x = int((local.x() - inside.left()) / shown->zoom());
    const int y = int((local.y() - inside.top()) / shown->zoom()) + shown->scrolledBy();
    const QList<PanelLine>& lines = shown->lines();
    int start = 0;
    for (const PanelLine& line : lines) {
        const int length = int(line.text().size());
        if (y >= line.top && y < line.top + line.height) {
            for (int column = 0; column < length; ++column) {
                const QPair<int, int> span = columnSpan(line, column);
                // The first column whose right edge lies beyond x holds the point.
                if (x < span.first + span.second)
                    return start + column;
            }
            return start + length;
        }
        start += length + 1;
    }
    return -1;
}

// An offset outside the text gives an empty run at that offset.
QString TextPanelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    int lineStart = 0;
    const int index = lineAt(offset, &lineStart);
    if (index < 0) {
        *startOffset = *endOffset = offset;
        return QString();
    }
    // Each line is printed in one face: its attributes run over the whole line.
    lineWithBreak(index, startOffset, endOffset);
    const PanelLine& line = panel()->lines()[index];
    // Bold is reported as weight 700 and normal text as 400.
    return QStringLiteral("font-weight:%1;font-size:%2pt;")
        .arg(line.bold ? 700 : 400)
        .arg(line.pointSize);
}

// Only line and paragraph boundaries are answered here, and both mean one printed line. Offset -2
// stands for the caret, which is always at 0. An offset outside the text reaches lineWithBreak as
// -1 and comes back empty.
QString TextPanelAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::ParagraphBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    if (offset == -2)
        offset = cursorPosition();
    int lineStart = 0;
    return lineWithBreak(lineAt(offset, &lineStart), startOffset, endOffset);
}

// Returns the line before the one holding the offset. The first line, or an offset outside the
// text, gives nothing.
QString TextPanelAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::ParagraphBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    if (offset == -2)
        offset = cursorPosition();
    int lineStart = 0;
    const int index = lineAt(offset, &lineStart);
    if (index <= 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return lineWithBreak(index - 1, startOffset, endOffset);
}

// The index one past the last line is caught by lineWithBreak's range check.
QString TextPanelAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary && boundaryType != QAccessible::ParagraphBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    if (offset == -2)
        offset = cursorPosition();
    int lineStart = 0;
    const int index = lineAt(offset, &lineStart);
    if (index < 0) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return lineWithBreak(index + 1, startOffset, endOffset);
}
