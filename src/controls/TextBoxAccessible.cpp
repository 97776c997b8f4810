// How screen readers see a text box.
#include "controls/TextBoxAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace {

QAccessibleInterface* createForTextBox(const QString& className, QObject* object)
{
    // Qt asks the factory with a class name; only a QLineEdit gets this interface, and any other
    // object gets nullptr so that Qt looks elsewhere.
    if (className == QLatin1String("QLineEdit"))
        if (auto* box = qobject_cast<QLineEdit*>(object))
            return new TextBoxAccessible(box);
    return nullptr;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void TextBoxAccessible::installFactory()
{
    // The flag keeps a second call from installing the same factory again.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(createForTextBox);
        installed = true;
    }
}

QLineEdit* TextBoxAccessible::box() const
{
    // The widget is the QLineEdit given to the constructor, so the cast holds.
    return static_cast<QLineEdit*>(widget());
}

QString TextBoxAccessible::shownText() const
{
    // A box in any echo mode but Normal gives no text, so the character count, ranges and
    // rectangles below all see an empty box.
    return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    QString words;
    if (kind == QAccessible::Value) {
        // Normal gives the text, NoEcho nothing, and the other echo modes one star per character
        // ("Kim" as "***").
        if (box()->echoMode() == QLineEdit::Normal)
            words = box()->text();
        else if (box()->echoMode() != QLineEdit::NoEcho)
            words = QString(box()->text().size(), u'*');
    }
    // An empty value or other text falls back to Qt's; a description still empty after that falls
    // back to the placeholder.
    if (words.isEmpty())
        words = QAccessibleWidget::text(kind);
    if (words.isEmpty() && kind == QAccessible::Description)
        words = box()->placeholderText();
    return words;
}

void TextBoxAccessible::setText(QAccessible::Text kind, const QString& text)
{
    if (kind != QAccessible::Value) {
        QAccessibleWidget::setText(kind, text);
        return;
    }
    // The value replaces the whole text of the box.
    box()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    // Any echo mode other than Normal, NoEcho included, counts as a password box.
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    state.supportsAutoCompletion = box()->completer() != nullptr;
    return state;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // A box has one selection, so adding one replaces it.
    setSelection(0, startOffset, endOffset);
}

QString TextBoxAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // A box prints its text in one face: one run over all of it.
    *startOffset = 0;
    *endOffset = characterCount();
    // The offset asked for is not used; for a password box the run is 0 to 0.
    return QString();
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QString shown = shownText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // From where the caret stands, which takes the box's scrolling into account.
    const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(box()->font());
    const int caretAt = box()->cursorPosition();
    // Measured from the caret rather than the box's left edge: for "180" with the caret after "1",
    // offset 2 lies at the caret's x plus the width of "18" less that of "1".
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset)) - metrics.horizontalAdvance(shown.left(caretAt));
    const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
    return QRect(box()->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height()));
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = box()->mapFromGlobal(point);
    if (!box()->rect().contains(inside))
        return -1;
    return box()->cursorPositionAt(inside);
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only selection 0 exists; any other index, or no selected text, gives 0 to 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range gives nothing; one running past the end is cut at it by mid.
    if (startOffset > endOffset)
        return QString();
    return shownText().mid(startOffset, endOffset - startOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The length is end less start; indexes other than 0 are ignored.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const
{
    return int(shownText().size());
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int)
{
    // Moving the cursor makes the box scroll it into view; the end index is not used.
    box()->setCursorPosition(startIndex);
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // A read-only box ignores deleting, inserting and replacing, which all come here.
    if (box()->isReadOnly())
        return;
    // Offsets count in the box's real text, not the shown one, and the whole text is set again.
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
