// The "Keyboard Shortcuts" window: a table of every key of the main window
// (its menu items' shortcuts and its buttons' access keys), read afresh from
// the items and buttons whenever it is shown or one of them changes. It does
// not block the main window; Escape or Close hides it. Notes under the table
// tell what no item or button shows: the audience display's keys, which of
// the two Alt+T buttons the key presses, Ctrl+A in a text box, the zoom.
#pragma once

#include <QDialog>

class QLabel;
class QMainWindow;
class QPushButton;
class QTableWidget;

class ShortcutSheet : public QDialog {
    Q_OBJECT
public:
    explicit ShortcutSheet(QMainWindow* mainWindow);

    // Shows the window, or brings it to the front when it is shown already.
    void showOnTop();

    QTableWidget* table() const { return m_table; }
    QLabel* notes() const { return m_notes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void fitToTable();

    QMainWindow* m_mainWindow;
    QTableWidget* m_table;
    QLabel* m_notes;
    QPushButton* m_close;
    bool m_placed = false;
};
