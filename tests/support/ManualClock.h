// A clock for tests of the round clock: it stands still until the test moves
// it on.
#pragma once

#include "clock/ClockSource.h"

class ManualClock : public ClockSource {
public:
    std::chrono::nanoseconds now() const override { return m_now; }
    void advance(std::chrono::nanoseconds by) { m_now += by; }

private:
    std::chrono::nanoseconds m_now = std::chrono::hours(1);
};
