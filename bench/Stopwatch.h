// The clocks the benchmarks time with, in nanoseconds.
#pragma once

#include <cstdint>
#include <ctime>

inline std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The CPU time this thread has used, in nanoseconds: what a handler spends
// working, as opposed to waiting (for the disk, say).
inline std::int64_t ThreadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}
