// Measures one handler call after another within a benchmark: the handler's own
// time (what the benchmark reports) and the part of it spent waiting for the
// disk, the time of the repaint that follows it, its heap allocations and the
// widgets it had repainted.
#pragma once

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class PaintCounter;

class HandlerRun {
public:
    HandlerRun(benchmark::State& state, PaintCounter& paints);

    // For each iteration: `prepare` untimed, then `call` timed, then the
    // repaint it asked for, timed on its own.
    void run(const std::function<void()>& prepare, const std::function<void()>& call);

private:
    void report();

    benchmark::State& m_state;
    PaintCounter& m_paints;
    std::vector<double> m_callNs;
    std::vector<double> m_cpuNs;
    std::vector<double> m_repaintNs;
    std::vector<double> m_allocations;
    std::vector<double> m_allocatedBytes;
    std::vector<double> m_paintedShare;
    std::vector<double> m_paintEvents;
    std::vector<double> m_syncNs;
    std::vector<double> m_syncs;
    QStringList m_painted;
};
