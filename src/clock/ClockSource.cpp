// The time the round clock goes by.
#include "clock/ClockSource.h"

namespace {

class SteadyClock : public ClockSource {
public:
    std::chrono::nanoseconds now() const override
    {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

} // namespace

ClockSource& ClockSource::monotonic()
{
    static SteadyClock clock;
    return clock;
}
