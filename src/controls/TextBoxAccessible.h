// How screen readers see a text box (QLineEdit) of the program: as Qt shows
// one, but with its text attributes given as one run over the whole text.
// Qt 6.4 gives each character of a text box a run of its own that ends where
// it starts; Orca joins such runs into one that stops a character short and
// then reads only that far, so that a box holding "180" was heard as "18"
// ("18 selected" when tabbed into, "Ki" for Kim, a link without its last
// character). What the box holds, its name and what it can do are Qt's.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box);

    // Lets Qt create this interface for every text box.
    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* box() const;
    // The text as the box shows it to a screen reader: none for a password.
    QString shownText() const;
};
