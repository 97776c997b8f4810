// Measures one handler call after another within a benchmark.
#include "HandlerRun.h"

#include "AllocationCounter.h"
#include "PaintCounter.h"
#include "Median.h"
#include "Stopwatch.h"
#include "SyncTimer.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Returns 0 for no values, as Median does, so report() on a run with no iterations gives zeros
// instead of reading past an empty vector.
double largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

} // namespace

HandlerRun::HandlerRun(benchmark::State& state, PaintCounter& paints) : m_state(state), m_paints(paints)
{
    // One slot per iteration the state will run, so that in run() the push_back calls need no
    // regrowth between iterations.
    const auto expected = static_cast<std::size_t>(state.max_iterations);
    for (std::vector<double>* figures : {&m_callNs, &m_cpuNs, &m_repaintNs, &m_allocations, &m_allocatedBytes,
                                         &m_paintedShare, &m_paintEvents, &m_syncNs, &m_syncs})
        figures->reserve(expected);
}

void HandlerRun::run(const std::function<void()>& prepare, const std::function<void()>& call)
{
    // Each pass is one benchmark iteration; when the benchmark uses manual time, the value given
    // to SetIterationTime below is what it records.
    for (auto _ : m_state) {
        if (prepare)
            prepare();
        // Whatever the preparation left to paint is painted before the timing.
        QCoreApplication::processEvents();
        // The reset follows the preparation's paints, so the counters hold only what the call and
        // its repaint painted.
        m_paints.reset();

        // The readings nest: the monotonic clock is read innermost, so the cost of the sync,
        // allocation and thread CPU readings stays out of the call time.
        const SyncWaits syncsBefore = SyncWaitsSoFar();
        const AllocationCount before = AllocationsSoFar();
        const std::int64_t cpuStart = ThreadCpuNs();
        const std::int64_t start = MonotonicNs();
        call();
        const std::int64_t called = MonotonicNs();
        const std::int64_t cpuUsed = ThreadCpuNs() - cpuStart;
        const AllocationCount after = AllocationsSoFar();
        const SyncWaits syncsAfter = SyncWaitsSoFar();

        // The repaint the handler asked for: Qt paints the changed parts of the
        // window when the event loop next runs.
        QCoreApplication::processEvents();
        const std::int64_t repainted = MonotonicNs();

        // Only the call's interval goes to the benchmark's time; the repaint is kept apart in
        // m_repaintNs.
        m_state.SetIterationTime(double(called - start) / 1e9);
        m_callNs.push_back(double(called - start));
        m_cpuNs.push_back(double(cpuUsed));
        // From the end of the call to the end of the event loop's pass that painted it.
        m_repaintNs.push_back(double(repainted - called));
        m_allocations.push_back(double(after.calls - before.calls));
        m_allocatedBytes.push_back(double(after.bytes - before.bytes));
        m_paintedShare.push_back(m_paints.paintedShare());
        m_paintEvents.push_back(m_paints.paintEvents());
        m_syncNs.push_back(double(syncsAfter.nanoseconds - syncsBefore.nanoseconds));
        m_syncs.push_back(double(syncsAfter.calls - syncsBefore.calls));
        // Names gather over all iterations; report() removes the duplicates.
        m_painted.append(m_paints.paintedWidgets());
    }
    report();
}

void HandlerRun::report()
{
    using benchmark::Counter;
    // Every counter is a median over the iterations; only the call time and the painted share also
    // get their largest.
    m_state.counters["median_us"] = Counter(Median(m_callNs) / 1000.0);
    m_state.counters["max_us"] = Counter(largest(m_callNs) / 1000.0);
    m_state.counters["cpu_us"] = Counter(Median(m_cpuNs) / 1000.0);
    m_state.counters["disk_sync_us"] = Counter(Median(m_syncNs) / 1000.0);
    m_state.counters["syncs"] = Counter(Median(m_syncs));
    m_state.counters["repaint_us"] = Counter(Median(m_repaintNs) / 1000.0);
    m_state.counters["allocs"] = Counter(Median(m_allocations));
    m_state.counters["alloc_KiB"] = Counter(Median(m_allocatedBytes) / 1024.0);
    // paintedShare is 0 to 1, so a half-repainted window gives 50.
    m_state.counters["painted_%"] = Counter(100.0 * Median(m_paintedShare));
    m_state.counters["max_painted_%"] = Counter(100.0 * largest(m_paintedShare));
    m_state.counters["paints"] = Counter(Median(m_paintEvents));
    m_painted.removeDuplicates();
    m_painted.sort();
    // The label lists each widget painted in any iteration once, sorted and separated by spaces.
    m_state.SetLabel(m_painted.join(u' ').toStdString());
}
