// How screen readers see the audience display: each text as static text whose
// value is what it shows ("audience clock": "2:43"), and each list (the chain,
// the players) as a list of its shown items, the lit rung selected.
#pragma once

#include <QAccessibleWidget>

class AudienceLabel;
class AudienceList;

class AudienceLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AudienceLabelAccessible(AudienceLabel* label);

    // Lets Qt create these interfaces for the display's labels and lists.
    static void installFactory();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;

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
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    const AudienceLabel* label() const;
};

class AudienceListAccessible : public QAccessibleWidget {
public:
    explicit AudienceListAccessible(AudienceList* list);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    const AudienceList* list() const;
};
