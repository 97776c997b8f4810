// The main window's handlers, each timed call by call on the real window
// (offscreen unless a display is chosen) with 20 players and the statistics
// panel on; message boxes and prompts are scripted, so only the handler's own
// work is timed. Beside each time: the repaint that follows, the heap
// allocations and the widgets repainted.
#include "AllocationCounter.h"
#include "BenchShow.h"
#include "HandlerRun.h"
#include "PaintCounter.h"
#include "SummaryReporter.h"

#include "dialogs/ListDialogs.h"
#include "dialogs/LoadForm.h"
#include "listfiles/LoadFormHandlers.h"
#include "listfiles/LoadPlayerList.h"
#include "dialogs/SaveForm.h"
#include "listfiles/SaveFormHandlers.h"
#include "listfiles/SavePlayerList.h"
#include "roster/AddPlayer.h"
#include "roster/RemovePlayer.h"
#include "roster/SetPlayers.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/RosterProcedures.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "feed/RunHandler.h"
#include "feed/ShowFeed.h"
#include "files/LineWriter.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// Handlers that stay in memory run 500 times. Those that go through files, prompts or dialogs run
// 200 times.
constexpr int kQuickCalls = 500;
constexpr int kFileCalls = 200;

// Set by main before any benchmark is registered, since every benchmark body reaches the window
// through these.
BenchShow* g_show = nullptr;
PaintCounter* g_paints = nullptr;

ShowContext& ctx()
{
    return g_show->ctx();
}

// A running round with all 20 players, its clock held so that no tick comes
// in between.
void beginRound()
{
    // Rewritten each time, so a benchmark that changed the roster does not carry the change into
    // the next round.
    g_show->writeRoster(BenchShow::PlayerNames());
    g_show->ui().txttime->setText(QStringLiteral("180"));
    StartRound(ctx());
    // Stopped right after StartRound, so no tick lands inside a timed call.
    g_show->ui().Timer1->stop();
    g_show->messages().clear();
}

void endRound()
{
    StopRound(ctx());
    g_show->messages().clear();
    BenchShow::settle();
}

// HandlerRun is given the shared paint counter, so each timed call also reports the repaints that
// follow it.
template <typename Body>
void measure(benchmark::State& state, Body body)
{
    HandlerRun run(state, *g_paints);
    body(run);
}

void Correct(benchmark::State& state)
{
    beginRound();
    // The empty first argument means nothing is prepared before each timed call. The same running
    // round takes every answer in turn.
    measure(state, [](HandlerRun& run) { run.run({}, [] { AnswerCorrect(ctx()); }); });
    endRound();
}

void Wrong(benchmark::State& state)
{
    beginRound();
    measure(state, [](HandlerRun& run) { run.run({}, [] { AnswerWrong(ctx()); }); });
    endRound();
}

void Bank(benchmark::State& state)
{
    beginRound();
    // Banked at every level of the chain in turn: the correct answers before
    // each bank are not timed.
    int calls = 0;
    measure(state, [&calls](HandlerRun& run) {
        run.run(
            [&calls] {
                // Before call n, n % 9 correct answers are given untimed. Calls 0 to 8 bank after
                // 0 to 8 answers, and call 9 starts the cycle again at 0.
                for (int answer = 0; answer < calls % 9; ++answer)
                    AnswerCorrect(ctx());
                ++calls;
            },
            [] { BankMoney(ctx()); });
    });
    endRound();
}

// While it lives, the feed has a listener that keeps each snapshot, as the
// audience display and the journal do: handlers run through the window's
// route then pay for the snapshot.
class FeedListener {
public:
    FeedListener()
    {
        // The lambda captures this, so the destructor must disconnect it before the object goes.
        // Each change copies the snapshot into m_last, and that copy is the listener's cost.
        m_connection = QObject::connect(&g_show->window().feed(), &ShowFeed::changed,
                                        [this](const ShowSnapshot& shot, quint64) { m_last = shot; });
    }
    ~FeedListener() { QObject::disconnect(m_connection); }

private:
    QMetaObject::Connection m_connection;
    ShowSnapshot m_last;
};

// Same as Correct but through RunHandler, the window's route that notifies the feed. The
// difference between the two is the feed and its listener.
void CorrectWithFeed(benchmark::State& state)
{
    beginRound();
    FeedListener listener;
    measure(state, [](HandlerRun& run) { run.run({}, [] { RunHandler(ctx(), AnswerCorrect); }); });
    endRound();
}

void WrongWithFeed(benchmark::State& state)
{
    beginRound();
    FeedListener listener;
    measure(state, [](HandlerRun& run) { run.run({}, [] { RunHandler(ctx(), AnswerWrong); }); });
    endRound();
}

void Start(benchmark::State& state)
{
    beginRound();
    // Each round starts after the last one ended, so that its strongest player
    // is announced.
    measure(state, [](HandlerRun& run) {
        // Each timed start follows a round that was ended after one correct and one wrong answer.
        // That gives the start a previous round to report on.
        run.run(
            [] {
                AnswerCorrect(ctx());
                AnswerWrong(ctx());
                StopRound(ctx());
                g_show->messages().clear();
            },
            [] { StartRound(ctx()); });
    });
    // The last timed StartRound left the clock running; it is stopped before endRound so that no
    // tick arrives.
    g_show->ui().Timer1->stop();
    endRound();
}

void Stop(benchmark::State& state)
{
    measure(state, [](HandlerRun& run) {
        run.run(
            [] {
                // Each preparation starts a fresh round and gives it two correct answers, a bank
                // and a wrong one. Every timed stop therefore ends the same kind of round. No
                // endRound follows, because the last timed stop already ended it.
                beginRound();
                AnswerCorrect(ctx());
                AnswerCorrect(ctx());
                BankMoney(ctx());
                AnswerWrong(ctx());
            },
            [] { StopRound(ctx()); });
    });
    g_show->messages().clear();
}

void ClockTickBench(benchmark::State& state)
{
    beginRound();
    // Set once, so successive timed ticks carry on from whatever the previous tick left.
    g_show->state().timeLeft = 30000;
    measure(state, [](HandlerRun& run) { run.run({}, [] { ClockTick(ctx()); }); });
    endRound();
}

void LoadRosterBench(benchmark::State& state)
{
    // Written once; every timed call reloads the same 20 names.
    g_show->writeRoster(BenchShow::PlayerNames());
    measure(state, [](HandlerRun& run) { run.run({}, [] { LoadRoster(ctx()); }); });
}

void SetPlayers20(benchmark::State& state)
{
    measure(state, [](HandlerRun& run) {
        run.run(
            [] {
                // Cleared first so that no scripted answer left over from the previous call is
                // consumed. Then "20" answers the count prompt and the names answer the prompts
                // for each player.
                g_show->messages().clear();
                g_show->messages().answer(QStringLiteral("20"));
                g_show->messages().answers(BenchShow::PlayerNames());
            },
            [] { SetPlayers(ctx()); });
    });
    g_show->messages().clear();
}

void AddPlayerBench(benchmark::State& state)
{
    // The twentieth player joins nineteen.
    const QStringList names = BenchShow::PlayerNames();
    measure(state, [&names](HandlerRun& run) {
        run.run(
            [&names] {
                // Each preparation resets the roster to the first 19 names and reloads it. The
                // scripted answer is the twentieth name.
                g_show->writeRoster(names.mid(0, 19));
                LoadRoster(ctx());
                g_show->messages().clear();
                g_show->messages().answer(names.last());
            },
            [] { AddPlayer(ctx()); });
    });
    g_show->messages().clear();
}

void RemovePlayerBench(benchmark::State& state)
{
    // The tenth of twenty is voted off, with the farewell under the host picture.
    const QStringList names = BenchShow::PlayerNames();
    measure(state, [&names](HandlerRun& run) {
        run.run(
            [&names] {
                g_show->writeRoster(names);
                LoadRoster(ctx());
                g_show->messages().clear();
                g_show->messages().answer(names[9]);
            },
            [] { RemovePlayer(ctx()); });
    });
    // Restores the full roster and reloads it, so that later benchmarks start with all 20 players.
    g_show->writeRoster(names);
    LoadRoster(ctx());
    g_show->messages().clear();
}

void SaveCopy(benchmark::State& state)
{
    g_show->writeRoster(BenchShow::PlayerNames());
    LoadRoster(ctx());
    const QString target = g_show->folder() + QStringLiteral("/saved");
    QDir().mkpath(target);
    SaveForm* dialog = nullptr;
    measure(state, [&](HandlerRun& run) {
        run.run(
            [&] {
                // Settles so that the previous call's dialog is dealt with before a new one is
                // opened. The dialog is fetched again after each SavePlayerList rather than kept
                // from the last call.
                BenchShow::settle();
                SavePlayerList(ctx());
                dialog = g_show->window().lists().saveForm();
                dialog->controls().Dir1->setPath(target);
                dialog->controls().txtname->setText(QStringLiteral("Heats"));
            },
            [&] { SaveClicked(dialog->context()); });
    });
    BenchShow::settle();
}

void LoadCopy(benchmark::State& state)
{
    const QString source = g_show->folder() + QStringLiteral("/lists");
    QDir().mkpath(source);
    WriteAllLines(source + QStringLiteral("/Heats.txt"), BenchShow::PlayerNames());
    LoadForm* dialog = nullptr;
    measure(state, [&](HandlerRun& run) {
        run.run(
            [&] {
                BenchShow::settle();
                LoadPlayerList(ctx());
                dialog = g_show->window().lists().loadForm();
                dialog->controls().Dir1->setPath(source);
                FileList* files = dialog->controls().File1;
                // If the file is not listed, value(0) yields a null item and the selection is
                // cleared.
                files->setCurrentItem(files->findItems(QStringLiteral("Heats.txt"), Qt::MatchExactly).value(0));
            },
            [&] { LoadClicked(dialog->context()); });
    });
    BenchShow::settle();
}

void registerAll()
{
    const struct {
        const char* name;
        void (*body)(benchmark::State&);
        int calls;
    } handlers[] = {
        {"Correct", Correct, kQuickCalls},
        {"Wrong", Wrong, kQuickCalls},
        {"Bank", Bank, kQuickCalls},
        {"Correct+feed", CorrectWithFeed, kQuickCalls},
        {"Wrong+feed", WrongWithFeed, kQuickCalls},
        {"Start", Start, kQuickCalls},
        {"Stop", Stop, kQuickCalls},
        {"ClockTick", ClockTickBench, kQuickCalls},
        {"LoadRoster", LoadRosterBench, kQuickCalls},
        {"SetPlayers20", SetPlayers20, kFileCalls},
        {"AddPlayer", AddPlayerBench, kFileCalls},
        {"RemovePlayer", RemovePlayerBench, kFileCalls},
        {"SaveCopy", SaveCopy, kFileCalls},
        {"LoadCopy", LoadCopy, kFileCalls},
    };
    // With manual time, the library reports the times the run records itself rather than its own
    // wall clock. The iteration count is fixed per handler instead of being chosen by the library.
    for (const auto& handler : handlers)
        benchmark::RegisterBenchmark(handler.name, handler.body)
            ->UseManualTime()
            ->Iterations(handler.calls)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen by default; a platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize removes the library's own flags from argv. Anything left over is unrecognised and
    // ends the program with status 2.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    // Both objects live on main's stack until the benchmarks have run. The globals point at them
    // only for that time.
    BenchShow show(20);
    PaintCounter paints(&show.window());
    g_show = &show;
    g_paints = &paints;

    registerAll();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The verdict is printed; a missed goal is a figure, not a failure to run.
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
