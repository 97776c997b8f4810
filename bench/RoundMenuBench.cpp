// The Round menu's handlers timed call by call on the real main window
// (offscreen unless a display is chosen) with 20 players and the statistics
// panel on, each run as the window runs it (then the feed, which the round's
// history listens to): Undo and Redo with the chain full (level 8 reached, and
// the ninth answer that banks the top), a judgement kept in the history, and
// Pause Clock both ways. Beside each time: its repaint, heap allocations and
// widgets repainted; at the end what the history keeps for each judgement.
#include "BenchShow.h"
#include "HandlerRun.h"
#include "PaintCounter.h"
#include "SummaryReporter.h"

#include "feed/RunHandler.h"
#include "history/RoundHistory.h"
#include "round/Answers.h"
#include "round/ClockPause.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"

#include <QApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>

namespace {

constexpr int kCalls = 500;
constexpr double kGoalUs = 1000.0;

BenchShow* g_show = nullptr;
PaintCounter* g_paints = nullptr;

ShowContext& ctx()
{
    return g_show->ctx();
}

RoundHistory& history()
{
    return g_show->window().history();
}

// A running round with all 20 players, its clock paused so that no tick comes
// in between.
void beginRound()
{
    g_show->writeRoster(BenchShow::PlayerNames());
    g_show->ui().txttime->setText(QStringLiteral("180"));
    RunHandler(ctx(), StartRound);
    RunHandler(ctx(), TogglePauseClock);
    g_show->messages().clear();
}

void endRound()
{
    RunHandler(ctx(), StopRound);
    g_show->messages().clear();
    BenchShow::settle();
}

void judge(ShowHandler handler, const QString& judgement)
{
    RunHandler(ctx(), [&] { history().judge(handler, judgement); });
}

void undo()
{
    RunHandler(ctx(), [] { history().undo(); });
}

void redo()
{
    RunHandler(ctx(), [] { history().redo(); });
}

// `corrects` correct answers in a row, kept in the history.
void climb(int corrects)
{
    for (int answer = 0; answer < corrects; ++answer)
        judge(AnswerCorrect, QStringLiteral("Correct"));
}

template <typename Body>
void measure(benchmark::State& state, Body body)
{
    HandlerRun run(state, *g_paints);
    body(run);
}

// Undo of the eighth correct answer in a row: the full chain goes back to
// level 7. Redo before each call, untimed.
void UndoFullChain(benchmark::State& state)
{
    beginRound();
    climb(8);
    measure(state, [](HandlerRun& run) { run.run([] { redo(); }, [] { undo(); }); });
    endRound();
}

void RedoFullChain(benchmark::State& state)
{
    beginRound();
    climb(8);
    measure(state, [](HandlerRun& run) { run.run([] { undo(); }, [] { redo(); }); });
    endRound();
}

// The ninth correct answer banks the top: its Undo puts the full chain and the
// bank panel back as well.
void UndoTopOfChain(benchmark::State& state)
{
    beginRound();
    climb(9);
    measure(state, [](HandlerRun& run) { run.run([] { redo(); }, [] { undo(); }); });
    endRound();
}

void RedoTopOfChain(benchmark::State& state)
{
    beginRound();
    climb(9);
    measure(state, [](HandlerRun& run) { run.run([] { undo(); }, [] { redo(); }); });
    endRound();
}

// A Correct as the button runs it: kept in the history, then the feed.
void CorrectKept(benchmark::State& state)
{
    beginRound();
    measure(state, [](HandlerRun& run) { run.run({}, [] { judge(AnswerCorrect, QStringLiteral("Correct")); }); });
    endRound();
}

// The same Correct without the history, for comparison: the feed still runs.
void CorrectPlain(benchmark::State& state)
{
    beginRound();
    measure(state, [](HandlerRun& run) { run.run({}, [] { RunHandler(ctx(), AnswerCorrect); }); });
    endRound();
}

void PauseAndResume(benchmark::State& state)
{
    beginRound();
    measure(state, [](HandlerRun& run) { run.run({}, [] { RunHandler(ctx(), TogglePauseClock); }); });
    endRound();
}

void registerAll()
{
    const struct {
        const char* name;
        void (*body)(benchmark::State&);
    } handlers[] = {
        {"Undo", UndoFullChain},         {"Redo", RedoFullChain},         {"Undo(top)", UndoTopOfChain},
        {"Redo(top)", RedoTopOfChain},   {"Correct+feed", CorrectPlain},   {"Correct+history", CorrectKept},
        {"PauseClock", PauseAndResume},
    };
    for (const auto& handler : handlers)
        benchmark::RegisterBenchmark(handler.name, handler.body)
            ->UseManualTime()
            ->Iterations(kCalls)
            ->Unit(benchmark::kMicrosecond);
}

// Keeps the runs to set each time beside its repaint.
class WithRepaintReporter : public SummaryReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        SummaryReporter::ReportRuns(runs);
        m_kept.insert(m_kept.end(), runs.begin(), runs.end());
    }
    void printWithRepaint() const
    {
        std::printf("\nWith the repaint that follows (goal: median + repaint < 1 ms)\n");
        std::printf("%-16s %10s %11s %10s  %s\n", "handler", "median_us", "repaint_us", "sum_us", "goal");
        for (const Run& run : m_kept) {
            const double median = run.counters.at("median_us").value;
            const double repaint = run.counters.at("repaint_us").value;
            std::printf("%-16s %10.1f %11.1f %10.1f  %s\n", run.run_name.function_name.c_str(), median, repaint,
                        median + repaint, median + repaint < kGoalUs ? "met" : "MISSED");
        }
    }

private:
    std::vector<Run> m_kept;
};

// What the history keeps for each judgement: the heap in use after a round of
// judgements less before it, over the number of judgements.
void printKeptPerStep()
{
    constexpr int kSteps = 300;
    beginRound();
    BenchShow::settle();
    const size_t before = mallinfo2().uordblks;
    const char presses[] = {'C', 'C', 'C', 'W', 'C', 'B'};
    for (int step = 0; step < kSteps; ++step) {
        const char press = presses[step % 6];
        judge(press == 'C' ? AnswerCorrect : press == 'W' ? AnswerWrong : BankMoney, QStringLiteral("Judged"));
    }
    BenchShow::settle();
    const size_t after = mallinfo2().uordblks;
    std::printf("\nKept by the history: %.1f KiB a judgement (%d judgements, 20 players, heap in use %.1f -> "
                "%.1f MiB)\n",
                double(after - before) / 1024.0 / kSteps, history().count(), double(before) / 1048576.0,
                double(after) / 1048576.0);
    endRound();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    BenchShow show(20);
    PaintCounter paints(&show.window());
    g_show = &show;
    g_paints = &paints;

    registerAll();
    WithRepaintReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    reporter.printWithRepaint();
    printKeptPerStep();
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
