// A panel on which lines of text are printed.
#include "controls/TextPanel.h"

#include "controls/PanelFont.h"
#include "controls/PanelReading.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>
#include <QCoreApplication>

#include <cmath>

namespace {

// No panel shows more than this many characters of one item; longer items are
// measured by their beginning and drawn only as far as they can be seen.
constexpr qsizetype kLongItem = 4096;

// Letters may stand a little out of their line: on a high-density screen the
// face is drawn unhinted, and descenders and accents can reach part of a pixel
// beyond the line's whole-pixel height. A line is repainted with this much to
// spare above and below, so that nothing of it is left behind or cut off.
constexpr int kInkOverflow = 2;

// The scroll bar beside a full panel: narrow enough for the gap between the
// roster panel and the statistics panel.
constexpr int kScrollBarWidth = 14;


int itemWidth(const PanelFace& face, const QString& text)
{
    if (text.size() <= kLongItem)
        return face.textWidth(text);
    const double perChar = face.metrics.horizontalAdvance(text.left(kLongItem)) / double(kLongItem);
    return int(std::min(perChar * double(text.size()), 1e9));
}

} // namespace

// Inside the panel's contents, with the lines scrolled up by `scrolled` pixels.
QRect TextPanel::inkBand(const PanelLine& line, int scrolled) const
{
    const QRect inside = contentsRect();
    const int top = line.top - scrolled - kInkOverflow;
    const int bottom = top + line.height + 2 * kInkOverflow;
    if (m_zoom == 1.0)
        return QRect(inside.left(), inside.top() + top, inside.width(), bottom - top);
    const int zoomedTop = int(std::floor(top * m_zoom));
    const int zoomedBottom = int(std::ceil(bottom * m_zoom));
    return QRect(inside.left(), inside.top() + zoomedTop, inside.width(), zoomedBottom - zoomedTop);
}

int TextPanel::visibleHeight() const
{
    const int height = contentsRect().height();
    return m_zoom == 1.0 ? height : int(height / m_zoom);
}

void TextPanel::setZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    fitScrollBar();
    update();
}

void TextPanel::setLineColours(const QHash<qsizetype, QColor>& colours)
{
    if (colours == m_lineColours)
        return;
    m_lineColours = colours;
    update();
}

TextPanel::TextPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::TabFocus);
}

void TextPanel::setScrollsWhenFull(bool scrolls)
{
    if (scrolls == (m_scrollBar != nullptr))
        return;
    if (scrolls) {
        // It stands just outside the panel's right edge, so that it covers
        // nothing printed; the tables fill the panel's whole width.
        m_scrollBar = new QScrollBar(Qt::Vertical, parentWidget());
        m_scrollBar->setObjectName(objectName() + QStringLiteral("Scroll"));
        m_scrollBar->setAccessibleName(accessibleName() + QCoreApplication::translate("TextPanel", " scroll bar"));
        m_scrollBar->setFocusPolicy(Qt::NoFocus);
        m_scrollBar->hide();
        connect(m_scrollBar, &QScrollBar::valueChanged, this, [this] { update(); });
    } else {
        delete m_scrollBar;
        m_scrollBar = nullptr;
    }
    fitScrollBar();
}

int TextPanel::scrolledBy() const
{
    return m_scrollBar ? m_scrollBar->value() : 0;
}

bool TextPanel::scrolls() const
{
    return m_scrollBar && m_nextTop > visibleHeight();
}

void TextPanel::fitScrollBar()
{
    if (!m_scrollBar)
        return;
    const int visible = visibleHeight();
    const int overflow = m_nextTop - visible;
    if (overflow <= 0) {
        m_scrollBar->setValue(0);
        m_scrollBar->hide();
        return;
    }
    m_scrollBar->setGeometry(geometry().right() + 1, geometry().top(), int(std::lround(kScrollBarWidth * m_zoom)),
                             height());
    m_scrollBar->setRange(0, overflow);
    m_scrollBar->setPageStep(visible);
    m_scrollBar->setSingleStep(m_lines.isEmpty() ? 1 : std::max(1, m_lines.first().height));
    // Shown with the panel, hidden with it.
    if (m_scrollBar->isHidden() != isHidden()) {
        m_scrollBar->setHidden(isHidden());
        m_scrollBar->raise();
    }
}

void TextPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    fitScrollBar();
}

void TextPanel::moveEvent(QMoveEvent* event)
{
    QFrame::moveEvent(event);
    fitScrollBar();
}

void TextPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    fitScrollBar();
}

void TextPanel::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (m_scrollBar && isHidden())
        m_scrollBar->hide();
}

void TextPanel::wheelEvent(QWheelEvent* event)
{
    if (scrolls())
        QCoreApplication::sendEvent(m_scrollBar, event);
    else
        QFrame::wheelEvent(event);
}

void TextPanel::keyPressEvent(QKeyEvent* event)
{
    // With the focus on the panel, the reading keys move through its lines.
    if (scrolls() && event->modifiers() == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Up:
            m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            return;
        case Qt::Key_Down:
            m_scrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            return;
        case Qt::Key_PageUp:
            m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
            return;
        case Qt::Key_PageDown:
            m_scrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            return;
        case Qt::Key_Home:
            m_scrollBar->triggerAction(QAbstractSlider::SliderToMinimum);
            return;
        case Qt::Key_End:
            m_scrollBar->triggerAction(QAbstractSlider::SliderToMaximum);
            return;
        default:
            break;
        }
    }
    QFrame::keyPressEvent(event);
}

void TextPanel::ClearPanel()
{
    if (m_lines.isEmpty() && m_nextTop == 0)
        return;
    if (!m_scrollWaits) {
        // The scroll bar waits for the end of the event, so that a table
        // printed again keeps where it was scrolled to.
        m_linesBeforeClear = m_lines.size();
        m_scrollWaits = true;
        QMetaObject::invokeMethod(this, &TextPanel::finishReprint, Qt::QueuedConnection);
    }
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
    }
    m_nextTop = 0;
    announceChange();
}

void TextPanel::finishReprint()
{
    if (m_reprinting) {
        for (qsizetype i = m_lines.size(); i < m_shown.size(); ++i)
            updateBand(m_shown[i]);
        m_shown.clear();
        m_reprinting = false;
    }
    if (m_scrollWaits) {
        m_scrollWaits = false;
        if (m_scrollBar && m_lines.size() != m_linesBeforeClear)
            m_scrollBar->setValue(0);
        fitScrollBar();
    }
}

void TextPanel::updateBand(const PanelLine& line)
{
    // An empty line draws nothing, and a line outside the shown part is not seen.
    const QRect inside = contentsRect();
    const QRect band = inkBand(line, scrolledBy());
    if (!line.items.isEmpty() && band.intersects(inside))
        update(band.intersected(inside));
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
        if (i + 1 < items.size()) {
            int width = itemWidth(face, text);
            const qint64 nextZone = (qint64(line.zones.last()) + 1) * zoneWidth;
            if (m_keepsColumns && zoneWidth > 0 && left + qint64(width) > nextZone) {
                // A blank's width short of the next zone, as a fitting item leaves at least.
                const int room = int(nextZone - left) - face.metrics.horizontalAdvance(u' ');
                while (line.drawn.size() < i)
                    line.drawn.append(items[line.drawn.size()].text);
                line.drawn.append(face.metrics.elidedText(text.left(kLongItem), Qt::ElideRight, std::max(room, 0)));
                width = face.textWidth(line.drawn.last());
            } else if (!line.drawn.isEmpty()) {
                line.drawn.append(text);
            }
            left = int(std::min<qint64>(qint64(left) + width, 1000000000));
        } else if (!line.drawn.isEmpty()) {
            line.drawn.append(text);
        }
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
    if (!m_scrollWaits)
        fitScrollBar();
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
    const QRect area = contentsRect();
    const int scrolled = scrolledBy();
    const int visibleWidth = m_zoom == 1.0 ? area.width() : int(std::ceil(area.width() / m_zoom));
    painter.setClipRect(area.intersected(event->rect()));
    painter.setPen(palette().color(QPalette::WindowText));
    // Lines are painted at actual size, scaled as a whole when zoomed.
    painter.translate(area.topLeft());
    if (m_zoom != 1.0)
        painter.scale(m_zoom, m_zoom);
    const QColor ink = palette().color(QPalette::WindowText);
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const PanelLine& line = m_lines[index];
        if ((line.top - scrolled - kInkOverflow) * m_zoom >= area.height())
            break;
        if (line.items.isEmpty() || !inkBand(line, scrolled).intersects(event->rect()))
            continue;
        const PanelFace& face = CachedPanelFace(line.pointSize, line.bold);
        painter.setFont(face.font);
        painter.setPen(m_lineColours.value(index, ink));
        const int baseline = line.top - scrolled + face.metrics.ascent();
        const QStringList& texts = line.drawn.isEmpty() ? line.items : line.drawn;
        for (qsizetype i = 0; i < texts.size(); ++i)
            if (line.lefts[i] < visibleWidth)
                painter.drawText(line.lefts[i], baseline, texts[i].left(kLongItem));
    }
    painter.resetTransform();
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
        // The panel's line in words follows its lines; readers that keep the
        // description must ask for it again, when it has changed (a reader
        // says it again, with the focus on the panel).
        QString summary = PanelSummary(*this);
        if (summary != m_toldSummary) {
            m_toldSummary = std::move(summary);
            QAccessibleEvent described(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
    }
    m_toldText = std::move(now);
}
