// Decides when the main window's activation lists the roster again: once when the
// window is first shown, and each time it becomes active after one of the
// player-list dialogs was the active window. Message boxes, input prompts and
// other applications do not count.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class ActivationWatch : public QObject {
    Q_OBJECT
public:
    ActivationWatch(QWidget* mainWindow, std::function<void()> onActivate);

    // The main window has been shown for the first time.
    void firstShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();

    QWidget* m_mainWindow;
    std::function<void()> m_onActivate;
    bool m_started = false;
    bool m_dialogWasActive = false;
};
