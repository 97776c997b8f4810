// Lets the menu shortcuts of a window win over a text box's own use of the same
// keys (Ctrl+A would otherwise select the text instead of adding a player), and
// keeps an access key whose button is hidden or disabled (Alt+C between rounds)
// from typing its letter into a text box.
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
