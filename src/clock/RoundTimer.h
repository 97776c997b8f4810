// Keeps the round clock's one-second ticks on their schedule. Timer1 is armed
// afresh for each tick, for the moment that tick is due (one second after the
// one before), so a tick that comes late does not push back the ones after it.
// Paused, the rest of the interrupted second is kept; resumed, Timer1 is armed
// for that rest, and the seconds go on from there.
#pragma once

#include <QObject>

#include <chrono>

class ClockSource;
class QTimer;

class RoundTimer : public QObject {
    Q_OBJECT
public:
    // Drives `timer`, which keeps its name, precision and the window's tick
    // handler; it reads the time from the system's monotonic clock.
    explicit RoundTimer(QTimer* timer);

    // Reads the time from `source` from now on (a test's clock).
    void setClockSource(const ClockSource& source) { m_source = &source; }

    void start();
    void stop();
    void pause();
    void resume();
    // Started and paused at once, `msGone` milliseconds into the first second.
    void startPaused(int msGone);

    bool isRunning() const { return m_running; }
    bool isPaused() const { return m_paused; }
    // Milliseconds of the current second that have run, 0 to 999.
    int msGone() const;

private:
    void ticked();
    void arm(std::chrono::nanoseconds now);

    QTimer* m_timer;
    const ClockSource* m_source;
    bool m_running = false;
    bool m_paused = false;
    // When the next tick is due, while running.
    std::chrono::nanoseconds m_due{};
    // What is left of the interrupted second, while paused.
    std::chrono::nanoseconds m_left{};
};
