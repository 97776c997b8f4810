// Lets the menu shortcuts of a window win over a text box's own use of the same
// keys (Ctrl+A would otherwise select the text instead of adding a player).
#pragma once

#include <QObject>

class QWidget;

class MenuShortcutGuard : public QObject {
    Q_OBJECT
public:
    // Watches every text box of the window.
    explicit MenuShortcutGuard(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};
