// Counts this process's heap allocations by standing in for malloc and its
// relatives; each passes the call on to the C library's own allocator.
#include "AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
// The C library's own allocation entry points, called by the replacements below. Calling the
// public names instead would re-enter these same functions and recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
// Totals since the process started, never reset. Relaxed order is enough because they are only
// counters and guard no other memory.
std::atomic<std::uint64_t> g_calls{0};
std::atomic<std::uint64_t> g_bytes{0};

inline void note(std::size_t bytes)
{
    // The call is counted before it is passed on, so an allocation that fails is counted all the
    // same.
    g_calls.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(bytes, std::memory_order_relaxed);
}
} // namespace

// The two loads are separate. While other threads allocate, the calls and the bytes may come from
// slightly different moments.
AllocationCount AllocationsSoFar()
{
    return {g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

extern "C" {

void* malloc(std::size_t size) noexcept
{
    note(size);
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    note(count * size);
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept
{
    // The new size is counted, not the growth: growing a 100-byte block to 150 bytes adds 150.
    note(size);
    return __libc_realloc(block, size);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept
{
    note(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    note(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) noexcept
{
    note(size);
    // On failure ENOMEM is returned and *result is left untouched.
    void* block = __libc_memalign(alignment, size);
    if (!block)
        return ENOMEM;
    *result = block;
    return 0;
}

} // extern "C"
