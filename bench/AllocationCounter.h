// Counts this process's heap allocations: the benchmark program stands in for
// the C library's allocation functions (every C++ new goes through them too)
// and counts each call and its bytes before passing it on.
#pragma once

#include <cstdint>

struct AllocationCount {
    std::uint64_t calls = 0;
    std::uint64_t bytes = 0;
};

// The allocations made so far by every thread of the process.
AllocationCount AllocationsSoFar();
