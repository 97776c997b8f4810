// How screen readers see a text panel.
#include "widgets/TextPanelAccessible.h"

#include "widgets/TextPanel.h"

TextPanelAccessible::TextPanelAccessible(TextPanel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText)
{
}

namespace {
// Answers only when the class name is "TextPanel" and the object really is one; otherwise it
// returns null and Qt looks elsewhere.
QAccessibleInterface* createForPanel(const QString& className, QObject* object)
{
    if (className == QLatin1String("TextPanel"))
        if (auto* panel = qobject_cast<TextPanel*>(object))
            return new TextPanelAccessible(panel);
    return nullptr;
}
} // namespace

void TextPanelAccessible::installFactory()
{
    // Installed once per process, however many dialogs call this.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForPanel);
        installed = true;
    }
}

const TextPanel* TextPanelAccessible::panel() const
{
    // The cast holds because the constructor accepts only a TextPanel.
    return static_cast<const TextPanel*>(object());
}

void* TextPanelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextPanelAccessible::text(QAccessible::Text kind) const
{
    // The value is the panel's lines joined by "\n"; the name and other texts come from the
    // widget.
    if (kind == QAccessible::Value)
        return panel()->text();
    return QAccessibleWidget::text(kind);
}

void TextPanelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString TextPanelAccessible::text(int startOffset, int endOffset) const
{
    const QString all = panel()->text();
    // A negative end, or one past the text, means the end. For "ab\ncd", text(1, -1) gives
    // "b\ncd", and text(7, 3) clamps the start to 3 and gives nothing.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int TextPanelAccessible::characterCount() const
{
    // Counted in UTF-16 units, the same units as the offsets of text().
    return int(panel()->text().size());
}

QRect TextPanelAccessible::characterRect(int) const
{
    // No character has a place on screen, so no offset is found at any point either.
    return QRect();
}

int TextPanelAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

QString TextPanelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No attributes: the range is empty at the offset.
    return QString();
}
