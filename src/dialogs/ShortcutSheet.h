// The "Keyboard Shortcuts" window: a table of every key of the main window
// (its menu items' shortcuts and its buttons' access keys), read afresh from
// the items and buttons whenever it is shown or one of them changes. It does
// not block the main window; Escape or Close hides it.
#pragma once

#include <QDialog>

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void fitToTable();

    QMainWindow* m_mainWindow;
    QTableWidget* m_table;
    QPushButton* m_close;
    bool m_placed = false;
};
