// Puts the focus back on a control of the main window when a message box,
// prompt or dialog of the program closes, and tells screen readers which: the
// control that had it, or, when that one is now greyed or hidden (Start once a
// round runs, Correct once it ends), the first of Correct, Start and the player
// box that can take it. The control that had it is the one the quiz master
// left it on: not the menu bar that opened About, nor the control the focus
// was handed to when the round's end hid theirs. With no window manager to do it, the main window is
// made active again too. Runs no handler: the roster is listed on activation
// only after the player-list dialogs, as before.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
struct MainControls;

class FocusAfterDialogs : public QObject {
    Q_OBJECT
public:
    FocusAfterDialogs(QWidget* mainWindow, const MainControls& ui);

    // How long after the window becomes active the focus is settled: screen
    // readers hear the window first, then the control.
    static constexpr int kSettleMs = 150;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* old, QWidget* now);
    bool ownControl(const QWidget* widget) const;
    void activateIfNoneIs();
    void land();
    void replaceLost();
    // The first of Correct, Start and the player box that can take the focus.
    QWidget* fallback() const;
    bool usable(const QWidget* control) const;

    QWidget* m_mainWindow;
    const MainControls& m_ui;
    // The main window's focus when another window of the program took over.
    QPointer<QWidget> m_before;
    // The control of the main window the quiz master has the focus on.
    QPointer<QWidget> m_chosen;
    bool m_leftWindow = false;
};
