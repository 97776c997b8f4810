// Google Benchmark's table, then one summary line per handler.
#include "SummaryReporter.h"

#include <cstdio>

namespace {
// The goal each handler's median is held to, in microseconds: 1000 us is the one millisecond the
// summary prints.
constexpr double kGoalUs = 1000.0;

// Reads a counter the benchmark set on its run, by name; a run without that counter reads as 0, so
// its column shows 0.0.
double counter(const benchmark::BenchmarkReporter::Run& run, const char* name)
{
    const auto found = run.counters.find(name);
    return found == run.counters.end() ? 0.0 : found->second.value;
}
} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // Prints this batch in the usual table first, then keeps copies of the runs, so that
    // printSummary can go over every batch once all have run.
    m_runs.insert(m_runs.end(), runs.begin(), runs.end());
}

bool SummaryReporter::printSummary() const
{
    // Starts true, so with no runs kept the summary reports every goal met.
    bool allMet = true;
    std::printf("\nHandlers on the real window, 20 players, statistics panel on (per call; goal: median < 1 ms)\n");
    std::printf("%-14s %10s %10s %8s %13s %6s %11s %8s %10s %10s  %s\n", "handler", "median_us", "max_us",
                "cpu_us", "disk_sync_us", "syncs", "repaint_us", "allocs", "alloc_KiB", "painted_%", "goal");
    for (const Run& run : m_runs) {
        const double median = counter(run, "median_us");
        // Strictly below the goal: a median of exactly 1000.0 us counts as missed.
        const bool met = median < kGoalUs;
        allMet = allMet && met;
        std::printf("%-14s %10.1f %10.1f %8.1f %13.1f %6.0f %11.1f %8.0f %10.1f %10.1f  %s\n",
                    run.run_name.function_name.c_str(), median, counter(run, "max_us"), counter(run, "cpu_us"),
                    counter(run, "disk_sync_us"), counter(run, "syncs"), counter(run, "repaint_us"),
                    counter(run, "allocs"), counter(run, "alloc_KiB"), counter(run, "painted_%"),
                    met ? "met" : "MISSED");
    }
    // The run's median covers 21 writes, so dividing gives one write: a median of 2100 us prints
    // 100.0 us a write.
    for (const Run& run : m_runs)
        if (run.run_name.function_name == "SetPlayers20")
            std::printf("SetPlayers20 replaces the working roster file after each typed name (21 times with "
                        "the emptying): %.1f us a write, which is what the quiz master waits for after each "
                        "name.\n",
                        counter(run, "median_us") / 21.0);
    std::printf("\nmedian_us, max_us: the handler alone (message boxes and prompts scripted); cpu_us: its CPU "
                "time;\ndisk_sync_us, syncs: time waiting in fsync/fdatasync and their number; repaint_us: "
                "the repaint that\nfollows; allocs, alloc_KiB: heap allocations; painted_%%: share of the "
                "window repainted (medians).\n");
    std::printf("\nWidgets repainted after each handler (the main window's widgets only):\n");
    for (const Run& run : m_runs)
        std::printf("  %-14s %s\n", run.run_name.function_name.c_str(), run.report_label.c_str());
    std::fflush(stdout);
    return allMet;
}
