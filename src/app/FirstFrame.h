// Runs a call once a window's first frame has been painted, so that what the
// frame does not need waits until the window is up; at the latest a while
// after it was asked, should the window not be painted (kept off the screen).
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class FirstFrame : public QObject {
    Q_OBJECT
public:
    // Runs `call` once the whole first frame of `window` has been painted; at
    // once when the window is on the screen already. Nothing runs once the
    // window is gone.
    static void after(QWidget* window, std::function<void()> call, int latestMs = 1000);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstFrame(QWidget* window, std::function<void()> call, int latestMs);
    void run();

    QWidget* m_window;
    std::function<void()> m_call;
    bool m_ran = false;
};
