// Pause Clock on the real window, with a clock the test moves on by hand: the
// rest of the interrupted second is kept and comes first on resuming, a late
// tick does not push back the ones after it, a round can start paused part way
// into a second, judging and Stop go on while paused, the round end unticks
// the item; and the time box's digits in the last ten seconds.
#include "round/RoundClock.h"
#include "state/ShowState.h"
#include "support/ManualClock.h"
#include "support/ShowFixture.h"
#include "clock/RoundTimer.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// The real window in a round of `seconds`, its clock read from `clock`.
struct PausedShow {
    ShowFixture show{CrLfLines({"Dee", "Raj", "Lou"})};
    ManualClock clock;
    QList<ShowSnapshot> published;

    explicit PausedShow(int seconds = 30)
    {
        ui().roundTimer->setClockSource(clock);
        QObject::connect(&show.window().feed(), &ShowFeed::changed,
                         [this](const ShowSnapshot& shot, quint64) { published.append(shot); });
        ui().txttime->setText(QString::number(seconds));
        ui().cmdStart->click();
        show.messages().clear();
    }
    MainControls& ui() { return show.ui(); }
    void togglePause() { ui().pauseclock->trigger(); }
    // The tick that is due by the test's clock, let come at once.
    void tickNow() { QMetaObject::invokeMethod(ui().Timer1, "timeout"); }
};

QColor digits(const QLineEdit* box)
{
    return box->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

class ClockPauseTest : public QObject {
    Q_OBJECT
private slots:
    void pauseKeepsTheRestOfTheSecond_data();
    void pauseKeepsTheRestOfTheSecond();
    void lateTickDoesNotPushTheNext();
    void roundCanStartPausedPartWayIntoASecond();
    void judgingAndStopGoOnWhilePaused();
    void itemOnlyWhileARoundRuns();
    void lastTenSecondsTurnTheDigitsRed_data();
    void lastTenSecondsTurnTheDigitsRed();
};

void ClockPauseTest::pauseKeepsTheRestOfTheSecond_data()
{
    QTest::addColumn<QList<int>>("pauses"); // ms run before each pause, in the same second
    QTest::addColumn<int>("rest");          // ms armed after the last resume
    QTest::newRow("0.6 s into the second") << QList<int>{600} << 400;
    QTest::newRow("at the start of a second") << QList<int>{0} << 1000;
    QTest::newRow("a millisecond before the tick") << QList<int>{999} << 1;
    QTest::newRow("twice in one second") << QList<int>{250, 500} << 250;
}

void ClockPauseTest::pauseKeepsTheRestOfTheSecond()
{
    QFETCH(QList<int>, pauses);
    QFETCH(int, rest);
    PausedShow round;
    MainControls& ui = round.ui();
    QCOMPARE(ui.Timer1->interval(), 1000);
    for (int run : pauses) {
        round.clock.advance(std::chrono::milliseconds(run));
        round.togglePause();
        QVERIFY(!ui.Timer1->isActive());
        QVERIFY(ui.pauseclock->isChecked());
        QVERIFY(round.show.window().progress().clockPaused);
        QVERIFY(round.published.last().clockPaused);
        // However long the pause lasts, the box keeps its value.
        round.clock.advance(7s + 300ms);
        QCOMPARE(ui.txttime->text(), QStringLiteral("30"));
        round.togglePause();
        QVERIFY(!ui.pauseclock->isChecked());
        QVERIFY(!round.published.last().clockPaused);
    }
    QVERIFY(ui.Timer1->isActive());
    QCOMPARE(ui.Timer1->interval(), rest);

    // That tick comes when the rest has run; the next one a whole second later.
    round.clock.advance(std::chrono::milliseconds(rest));
    round.tickNow();
    QCOMPARE(ui.txttime->text(), QStringLiteral("29"));
    QCOMPARE(ui.Timer1->interval(), 1000);
}

void ClockPauseTest::lateTickDoesNotPushTheNext()
{
    PausedShow round;
    MainControls& ui = round.ui();
    round.clock.advance(1030ms); // the first tick comes 30 ms late
    round.tickNow();
    QCOMPARE(ui.Timer1->interval(), 970);
    round.clock.advance(2500ms); // held up past the next tick and half the one after
    round.tickNow();
    // Due 0.5 s ago: at once, and then on the second again.
    QCOMPARE(ui.Timer1->interval(), 0);
    round.tickNow();
    QCOMPARE(ui.txttime->text(), QStringLiteral("27"));
    QCOMPARE(ui.Timer1->interval(), 470);
}

void ClockPauseTest::roundCanStartPausedPartWayIntoASecond()
{
    // As a round taken up again where it stood: 42 seconds left, 0.6 s of the
    // running second gone, the clock paused until the quiz master resumes it.
    PausedShow round;
    MainControls& ui = round.ui();
    round.show.state().timeLeft = 42;
    round.show.window().progress().clockPaused = true;
    round.show.screen().startClockPaused(600);
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(ui.pauseclock->isEnabled());
    QVERIFY(ui.pauseclock->isChecked());
    QCOMPARE(round.show.screen().clockMsGone(), 600);

    round.clock.advance(20s);
    QCOMPARE(round.show.screen().clockMsGone(), 600);
    round.togglePause();
    QVERIFY(!round.show.window().progress().clockPaused);
    QCOMPARE(ui.Timer1->interval(), 400);
    round.clock.advance(100ms);
    QCOMPARE(round.show.screen().clockMsGone(), 700);
    round.clock.advance(300ms);
    round.tickNow();
    QCOMPARE(ui.txttime->text(), QStringLiteral("41"));
}

void ClockPauseTest::judgingAndStopGoOnWhilePaused()
{
    PausedShow round;
    MainControls& ui = round.ui();
    round.clock.advance(3200ms);
    round.togglePause();
    ui.right->click();
    ui.right->click();
    ui.cmdbank->click();
    ui.wrong->click();
    QCOMPARE(round.show.state().roundBank, 50.0f);
    QVERIFY(ui.undo->isEnabled());
    ui.undo->trigger();
    ui.undo->trigger();
    QCOMPARE(round.show.state().chainLevel, qint16(2));
    QCOMPARE(round.show.state().roundBank, 0.0f);
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(ui.pauseclock->isChecked());
    QCOMPARE(ui.txttime->text(), QStringLiteral("30"));

    // The round end unticks the item and forgets the pause.
    ui.cmdstop->click();
    QVERIFY(!ui.pauseclock->isChecked());
    QVERIFY(!ui.pauseclock->isEnabled());
    QVERIFY(!round.show.window().progress().clockPaused);
    QVERIFY(!round.published.last().clockPaused);
    QVERIFY(!ui.Timer1->isActive());

    // The next round starts with a whole second to its first tick.
    round.show.messages().clear();
    ui.txttime->setText(QStringLiteral("30"));
    ui.cmdStart->click();
    QVERIFY(ui.pauseclock->isEnabled());
    QVERIFY(!ui.pauseclock->isChecked());
    QCOMPARE(ui.Timer1->interval(), 1000);
    QCOMPARE(round.show.screen().clockMsGone(), 0);
}

void ClockPauseTest::itemOnlyWhileARoundRuns()
{
    ShowFixture show(CrLfLines({"Dee"}));
    MainControls& ui = show.ui();
    QVERIFY(ui.pauseclock->isCheckable());
    QVERIFY(!ui.pauseclock->isEnabled());
    // Should the item come through between rounds all the same, nothing stands paused.
    show.window().progress().clockPaused = true;
    ui.pauseclock->setEnabled(true);
    ui.pauseclock->trigger();
    QVERIFY(!show.window().progress().clockPaused);
    QVERIFY(!ui.Timer1->isActive());
    QCOMPARE(show.screen().clockMsGone(), 0);
}

void ClockPauseTest::lastTenSecondsTurnTheDigitsRed_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QList<bool>>("red"); // at Start, then after each tick
    QTest::newRow("12 s") << 12 << QList<bool>{false, false, true, true};
    QTest::newRow("10 s: red from the start") << 10 << QList<bool>{true, true};
    QTest::newRow("0 s") << 0 << QList<bool>{true};
}

void ClockPauseTest::lastTenSecondsTurnTheDigitsRed()
{
    QFETCH(int, seconds);
    QFETCH(QList<bool>, red);
    PausedShow round(seconds);
    MainControls& ui = round.ui();
    ui.Timer1->stop();
    const QColor own = QApplication::palette(ui.txttime).color(QPalette::Active, QPalette::Text);
    const QColor warning(192, 0, 0);
    for (qsizetype step = 0; step < red.size(); ++step) {
        if (step > 0)
            ClockTick(round.show.ctx());
        QCOMPARE(digits(ui.txttime), red[step] ? warning : own);
    }
    // Paused in the last seconds the digits stay red; the round end brings
    // their own colour back to the "0" it leaves.
    round.togglePause();
    QCOMPARE(digits(ui.txttime), red.last() ? warning : own);
    ui.cmdstop->click();
    QCOMPARE(ui.txttime->text(), QStringLiteral("0"));
    QCOMPARE(digits(ui.txttime), own);
    // Nothing else about the box changes.
    QCOMPARE(ui.txttime->palette().color(QPalette::Base), QApplication::palette(ui.txttime).color(QPalette::Base));
}

QTEST_MAIN(ClockPauseTest)
#include "test_clock_pause.moc"
