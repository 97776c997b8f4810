// A real round on the one-second clock: 30 in the time box, Start pressed, and
// the round left to run to its end on the 30th tick of Timer1, while the quiz
// master judges answers through the real buttons several times a second. The
// window is shown (offscreen unless a display is chosen) and repainted as it
// would be on screen. Reports the wall time from the Start press to the end of
// the round, each tick's error against its ideal time (Start + k x 1000 ms),
// the largest error and the drift over the round.
//
//   bench_clock [presses-per-second]     (default 5; 0 for a quiet round)
#include "BenchShow.h"
#include "Stopwatch.h"
#include "TickWatch.h"

#include "console/MainControls.h"

#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRoundSeconds = 30;
constexpr double kWallGoalMs = 20.0;
constexpr double kDriftGoalMs = 1.0;

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int pressesPerSecond = argc > 1 ? std::max(0, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    BenchShow show(20);
    MainControls& ui = show.ui();
    TickWatch ticks(ui.Timer1);
    QEventLoop round;
    std::int64_t ended = 0;
    // Connected after the window's own handler, so this runs once the tick has
    // been handled: a clock that has stopped means the round has ended.
    QObject::connect(ui.Timer1, &QTimer::timeout, &round, [&] {
        if (!ui.Timer1->isActive() && ended == 0) {
            ended = MonotonicNs();
            round.quit();
        }
    });

    // The quiz master's presses: Correct, Correct, Wrong, Correct, Bank, ...
    QPushButton* const presses[] = {ui.right, ui.right, ui.wrong, ui.right, ui.cmdbank};
    int pressed = 0;
    std::vector<double> pressUs;
    QTimer presser;
    presser.setTimerType(Qt::PreciseTimer);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (ended != 0 || !ui.Timer1->isActive())
            return;
        const std::int64_t before = MonotonicNs();
        presses[pressed % 5]->click();
        pressUs.push_back(double(MonotonicNs() - before) / 1000.0);
        ++pressed;
    });

    ui.txttime->setText(QString::number(kRoundSeconds));
    const std::int64_t start = MonotonicNs();
    ui.cmdStart->click();
    if (pressesPerSecond > 0)
        presser.start(1000 / pressesPerSecond);
    QTimer::singleShot((kRoundSeconds + 10) * 1000, &round, &QEventLoop::quit);
    round.exec();
    presser.stop();

    if (ended == 0) {
        std::printf("The round did not end within %d s.\n", kRoundSeconds + 10);
        return 1;
    }

    const double wallMs = double(ended - start) / 1e6;
    std::vector<double> errorsMs;
    for (std::size_t k = 0; k < ticks.arrivals.size(); ++k)
        errorsMs.push_back(double(ticks.arrivals[k] - start) / 1e6 - 1000.0 * double(k + 1));

    // The drift: the slope of the error against the tick's number, taken as
    // the median of the slopes between every two ticks, so that one tick held
    // up by a busy machine does not pass for a trend.
    std::vector<double> slopes;
    for (std::size_t i = 0; i < errorsMs.size(); ++i)
        for (std::size_t j = i + 1; j < errorsMs.size(); ++j)
            slopes.push_back((errorsMs[j] - errorsMs[i]) / double(j - i));
    std::sort(slopes.begin(), slopes.end());
    const double slopeMs = slopes.empty() ? 0.0 : slopes[slopes.size() / 2];
    const double driftMs = slopeMs * kRoundSeconds;
    double largest = 0;
    for (const double error : errorsMs)
        largest = std::max(largest, std::abs(error));

    std::printf("Round clock: %d s in the time box, Start pressed, %d presses a second "
                "(Correct, Wrong, Bank) through the buttons\n",
                kRoundSeconds, pressesPerSecond);
    std::printf("tick  arrived ms  error ms\n");
    for (std::size_t k = 0; k < errorsMs.size(); ++k)
        std::printf("%4zu %11.3f %9.3f\n", k + 1, double(ticks.arrivals[k] - start) / 1e6, errorsMs[k]);
    std::printf("ticks: %zu, box at the end: \"%s\", presses judged: %d", ticks.arrivals.size(),
                qPrintable(ui.txttime->text()), pressed);
    if (!pressUs.empty()) {
        std::sort(pressUs.begin(), pressUs.end());
        std::printf(" (a press handled in: median %.0f us, max %.0f us)", pressUs[pressUs.size() / 2],
                    pressUs.back());
    }
    std::printf("\nwall time Start to round end: %.3f ms (error %+.3f ms)   goal 30 s +- %.0f ms: %s\n", wallMs,
                wallMs - kRoundSeconds * 1000.0, kWallGoalMs,
                std::abs(wallMs - kRoundSeconds * 1000.0) <= kWallGoalMs ? "met" : "MISSED");
    std::printf("largest tick error: %.3f ms\n", largest);
    std::printf("drift (median slope between ticks): %+.4f ms a tick, %+.3f ms over %d ticks   goal under %.0f ms: %s\n",
                slopeMs, driftMs, kRoundSeconds, kDriftGoalMs, std::abs(driftMs) < kDriftGoalMs ? "met" : "MISSED");
    return 0;
}
