// Times this process's waits for the disk by standing in for fsync and
// fdatasync; each makes the system call itself.
#include "SyncTimer.h"

#include "Stopwatch.h"

#include <atomic>
#include <sys/syscall.h>
#include <unistd.h>

namespace {
std::atomic<std::uint64_t> g_calls{0};
std::atomic<std::uint64_t> g_nanoseconds{0};

int timed(long call, int fd)
{
    const std::int64_t start = MonotonicNs();
    const int result = static_cast<int>(syscall(call, fd));
    g_nanoseconds.fetch_add(std::uint64_t(MonotonicNs() - start), std::memory_order_relaxed);
    g_calls.fetch_add(1, std::memory_order_relaxed);
    return result;
}
} // namespace

SyncWaits SyncWaitsSoFar()
{
    return {g_calls.load(std::memory_order_relaxed), g_nanoseconds.load(std::memory_order_relaxed)};
}

extern "C" {

int fsync(int fd)
{
    return timed(SYS_fsync, fd);
}

int fdatasync(int fd)
{
    return timed(SYS_fdatasync, fd);
}

} // extern "C"
