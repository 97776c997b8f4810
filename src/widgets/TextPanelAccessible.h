// How screen readers see a text panel: static text whose text is the printed
// lines joined by "\n".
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

    // QAccessibleTextInterface: read-only text, no selection, no cursor.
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

private:
    const TextPanel* panel() const;
};
