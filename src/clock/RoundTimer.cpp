// Keeps the round clock's ticks on their schedule.
#include "clock/RoundTimer.h"

#include "clock/ClockSource.h"

#include <QTimer>

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr std::chrono::nanoseconds kSecond = 1s;
constexpr int kSecondMs = 1000;

} // namespace

RoundTimer::RoundTimer(QTimer* timer) : QObject(timer), m_timer(timer), m_source(&ClockSource::monotonic())
{
    m_timer->setSingleShot(true);
    // Connected before the window's own handler, so that the next tick is
    // armed before this one is handled (and stopped again if it ends the round).
    connect(m_timer, &QTimer::timeout, this, &RoundTimer::ticked);
}

void RoundTimer::start()
{
    m_running = true;
    m_paused = false;
    m_due = m_source->now() + kSecond;
    m_timer->start(kSecondMs);
}

void RoundTimer::stop()
{
    m_running = false;
    m_paused = false;
    m_timer->stop();
    m_timer->setInterval(kSecondMs);
}

void RoundTimer::pause()
{
    if (!m_running || m_paused)
        return;
    m_paused = true;
    m_left = std::clamp(m_due - m_source->now(), std::chrono::nanoseconds::zero(), kSecond);
    m_timer->stop();
}

void RoundTimer::resume()
{
    if (!m_running || !m_paused)
        return;
    m_paused = false;
    const std::chrono::nanoseconds now = m_source->now();
    m_due = now + m_left;
    arm(now);
}

void RoundTimer::startPaused(int msGone)
{
    m_running = true;
    m_paused = true;
    m_left = kSecond - std::chrono::milliseconds(std::clamp(msGone, 0, kSecondMs - 1));
    m_timer->stop();
    m_timer->setInterval(kSecondMs);
}

int RoundTimer::msGone() const
{
    if (!m_running)
        return 0;
    const std::chrono::nanoseconds left = m_paused ? m_left : m_due - m_source->now();
    const auto gone = std::chrono::duration_cast<std::chrono::milliseconds>(kSecond - left).count();
    return int(std::clamp<long long>(gone, 0, kSecondMs - 1));
}

void RoundTimer::ticked()
{
    if (!m_running || m_paused)
        return;
    m_due += kSecond;
    arm(m_source->now());
}

// Arms the timer for the due moment, rounded up to the next whole millisecond
// so that no tick comes before its time; at once when it is already past.
void RoundTimer::arm(std::chrono::nanoseconds now)
{
    const std::chrono::nanoseconds wait = std::max(m_due - now, std::chrono::nanoseconds::zero());
    m_timer->start(int(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
}
