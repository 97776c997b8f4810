// Prints Google Benchmark's usual table, keeps every run, and at the end prints
// one line per handler with its figures beside the goal of one millisecond.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    // The summary; false when a handler's median missed its goal.
    bool printSummary() const;

private:
    std::vector<Run> m_runs;
};
