// A real round of 30 ticks on the real window and the system's clock, paused
// three times part way into a second while the quiz master judges answers: the
// round runs for 30 s within 20 ms once the pauses are taken out, and no tick
// ever comes before its second is over. Takes about 33 s.
#include "state/ShowState.h"
#include "support/ShowFixture.h"

#include <QAction>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Notes when each tick reaches the clock, before anything handles it.
class TickWatch : public QObject {
public:
    explicit TickWatch(QTimer* clock) { clock->installEventFilter(this); }
    QList<Clock::time_point> arrivals;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            arrivals.append(Clock::now());
        return QObject::eventFilter(watched, event);
    }
};

struct Pause {
    int at;  // ms after Start, on the wall
    int for_; // ms it lasts
};

} // namespace

class PausedRoundTest : public QObject {
    Q_OBJECT
private slots:
    void thirtyTicksWithThreePausesLastThirtySeconds();
};

void PausedRoundTest::thirtyTicksWithThreePausesLastThirtySeconds()
{
    constexpr int kSeconds = 30;
    constexpr double kToleranceMs = 20;
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou", "Mei"}));
    show.show();
    MainControls& ui = show.ui();
    TickWatch ticks(ui.Timer1);

    // Pauses that begin 0.3, 0.55 and 0.9 s into a second of the round (the
    // wall's time less the pauses before).
    const QList<Pause> pauses = {{7300, 800}, {16'350, 1200}, {25'900, 450}};
    QList<Clock::time_point> pausedAt, resumedAt;
    QEventLoop round;
    ui.txttime->setText(QString::number(kSeconds));
    const Clock::time_point start = Clock::now();
    ui.cmdStart->click();
    QVERIFY(ui.Timer1->isActive());

    for (const Pause& pause : pauses) {
        QTimer::singleShot(pause.at, &round, [&, pause] {
            pausedAt.append(Clock::now());
            ui.pauseclock->trigger();
            // Judging goes on while the clock stands.
            ui.right->click();
            QTimer::singleShot(pause.for_, &round, [&] {
                resumedAt.append(Clock::now());
                ui.pauseclock->trigger();
            });
        });
    }
    // The quiz master judges twice a second throughout.
    QTimer judging;
    int presses = 0;
    QObject::connect(&judging, &QTimer::timeout, &round, [&] {
        QPushButton* const buttons[] = {ui.right, ui.right, ui.wrong, ui.cmdbank};
        if (show.window().progress().phase == ShowPhase::Running)
            buttons[presses++ % 4]->click();
    });
    judging.start(500);
    QObject::connect(ui.Timer1, &QTimer::timeout, &round, [&] {
        if (show.window().progress().phase == ShowPhase::RoundEnded)
            round.quit();
    });
    QTimer::singleShot((kSeconds + 10) * 1000, &round, &QEventLoop::quit);
    round.exec();
    judging.stop();

    QCOMPARE(show.window().progress().phase, ShowPhase::RoundEnded);
    QCOMPARE(ticks.arrivals.size(), qsizetype(kSeconds));
    QCOMPARE(resumedAt.size(), pauses.size());
    QCOMPARE(ui.txttime->text(), QStringLiteral("0"));

    // Each tick against its due time: Start plus whole seconds plus the pauses
    // that came before it.
    double worstLate = 0;
    for (qsizetype k = 0; k < ticks.arrivals.size(); ++k) {
        double paused = 0;
        for (qsizetype p = 0; p < pausedAt.size(); ++p)
            if (pausedAt[p] < ticks.arrivals[k])
                paused += msBetween(pausedAt[p], resumedAt[p]);
        const double error = msBetween(start, ticks.arrivals[k]) - paused - 1000.0 * double(k + 1);
        worstLate = std::max(worstLate, error);
        QVERIFY2(error > -1.0, qPrintable(QStringLiteral("tick %1 came %2 ms early").arg(k + 1).arg(-error)));
    }
    double paused = 0;
    for (qsizetype p = 0; p < pausedAt.size(); ++p)
        paused += msBetween(pausedAt[p], resumedAt[p]);
    const double running = msBetween(start, ticks.arrivals.last()) - paused;
    qInfo("running time %.3f ms (error %+.3f ms) after %.1f ms paused in 3 pauses; latest tick %.3f ms; "
          "%d presses judged",
          running, running - kSeconds * 1000.0, paused, worstLate, presses);
    QVERIFY2(std::abs(running - kSeconds * 1000.0) <= kToleranceMs,
             qPrintable(QStringLiteral("the round ran %1 ms").arg(running, 0, 'f', 3)));
}

QTEST_MAIN(PausedRoundTest)
#include "test_paused_round.moc"
