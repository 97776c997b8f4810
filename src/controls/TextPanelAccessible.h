// How screen readers see a text panel: read-only text of several lines, whose
// text is the printed lines joined by "\n", each character where it is painted,
// bold and size as text attributes, and what it holds in one short line of
// words (the marker's level, the values reached, the bank, how many players a
// table holds) as its description.
#pragma once

#include <QAccessibleWidget>

class TextPanel;

class TextPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextPanelAccessible(TextPanel* panel);

    // Lets Qt create this interface for every text panel.
    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface: read-only text, no selection, the caret at the start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

private:
    const TextPanel* panel() const;
    // The line holding `offset`, and where that line starts in the text; -1
    // when the offset is outside the text. The "\n" after a line belongs to it.
    int lineAt(int offset, int* lineStart) const;
    // The text of line `index` with the "\n" that ends it, and where it starts.
    QString lineWithBreak(int index, int* startOffset, int* endOffset) const;
};
