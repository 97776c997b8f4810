// Times this process's waits for the disk: the benchmark program stands in for
// fsync and fdatasync, and adds up the calls and the time spent in each.
#pragma once

#include <cstdint>

struct SyncWaits {
    std::uint64_t calls = 0;
    std::uint64_t nanoseconds = 0;
};

// The disk syncs made so far by every thread of the process.
SyncWaits SyncWaitsSoFar();
