// The zoom's cost on a judgement, on the real main window (offscreen unless a
// display is chosen) with 20 players and the statistics panel on: Correct,
// Wrong and Bank as their buttons run them (the handler, the round's history
// and the feed, which draws the board on the window) at 100 % and at 300 %,
// in alternating blocks, with the repaint that follows each timed apart;
// headless on a 3840 x 2160 screen, where the whole layout shows at 300 %.
// Goal: the median at 300 % no more than 0.1 ms above the median at 100 %.
#include "BenchShow.h"
#include "Median.h"
#include "Stopwatch.h"

#include "console/ConsoleZoom.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const int kCalls = qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS") > 0
    ? qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS")
    : 600;
constexpr int kBlocks = 6;
constexpr double kGoalUs = 100.0;

struct Times {
    std::vector<double> handler;
    std::vector<double> repaint;
};

// One block of judgements: a Correct, a Wrong and a Bank in turn.
void judge(BenchShow& show, int calls, Times& times)
{
    QPushButton* const buttons[] = {show.ui().right, show.ui().wrong, show.ui().cmdbank};
    for (int call = 0; call < calls; ++call) {
        const std::int64_t start = MonotonicNs();
        buttons[call % 3]->click();
        const std::int64_t handled = MonotonicNs();
        BenchShow::settle();
        const std::int64_t painted = MonotonicNs();
        times.handler.push_back(double(handled - start) / 1000.0);
        times.repaint.push_back(double(painted - handled) / 1000.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Settings of its own: the zoom chosen here is not the quiz master's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // Headless, a screen large enough for the whole layout at 300 %, so
    // that every control is drawn at both sizes.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString screens = config.filePath(QStringLiteral("screens.json"));
        QFile json(screens);
        if (!json.open(QIODevice::WriteOnly)
            || json.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 3840, "height": 2160}]})") < 0)
            return 1;
        json.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    BenchShow show;
    show.ui().txttime->setText(QStringLiteral("30000"));
    show.ui().cmdStart->click();
    show.ui().pauseclock->trigger();
    BenchShow::settle();

    Times actual;
    Times zoomed;
    const int perBlock = kCalls / kBlocks;
    // Warm the caches at both sizes first.
    judge(show, 30, actual);
    show.window().zoom().setPercent(300);
    judge(show, 30, zoomed);
    actual = {};
    zoomed = {};
    for (int block = 0; block < kBlocks; ++block) {
        const bool large = block % 2 == 1;
        show.window().zoom().setPercent(large ? 300 : 100);
        BenchShow::settle();
        judge(show, perBlock, large ? zoomed : actual);
    }
    show.window().zoom().setPercent(100);

    const double at100 = Median(actual.handler);
    const double at300 = Median(zoomed.handler);
    std::printf("%-10s %10s %10s %11s\n", "zoom", "median_us", "p90_us", "repaint_us");
    std::printf("%-10s %10.1f %10.1f %11.1f\n", "100 %", at100, Percentile(actual.handler, 0.9),
                Median(actual.repaint));
    std::printf("%-10s %10.1f %10.1f %11.1f\n", "300 %", at300, Percentile(zoomed.handler, 0.9),
                Median(zoomed.repaint));
    std::printf("\nHandler at 300 %% less at 100 %%: %.1f us (goal: at most %.0f us) %s\n", at300 - at100, kGoalUs,
                at300 - at100 <= kGoalUs ? "met" : "MISSED");
    return 0;
}
