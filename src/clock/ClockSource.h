// The time the round clock goes by: a monotonic clock, which a test may stand
// in for to set the time itself.
#pragma once

#include <chrono>

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual std::chrono::nanoseconds now() const = 0;

    // The system's monotonic clock, the one Qt's timers go by.
    static ClockSource& monotonic();
};
