// The round clock: ticks counting down to the round end, the time box's two
// buttons and the total bank.
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/ShowState.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// Each slot drives the main window's controls through a fresh ShowFixture holding one or two
// names, then reads the time box, the show state and the messages shown.
class RoundClockTest : public QObject {
    Q_OBJECT
private slots:
    void ticksCountDownAndEndTheRound_data();
    void ticksCountDownAndEndTheRound();
    void clockEndGivesTheSameAsStop();
    void takeTenSeconds_data();
    void takeTenSeconds();
    void timeButtonsLeaveTheRunningCount();
    void totalBank_data();
    void totalBank();
};

void RoundClockTest::ticksCountDownAndEndTheRound_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("shown"); // the box's texts, tick by tick
    QTest::addColumn<int>("left");          // the seconds left at the end
    QTest::newRow("3 seconds") << "3" << QStringList{"2", "1", "0"} << 0;
    // A box at 0 or below still takes one tick: that tick shows the count one lower, ends the
    // round and puts "0" in the box, while the state keeps the value the tick reached, here -1.
    QTest::newRow("0 seconds") << "0" << QStringList{"-1", "0"} << -1;
    // An empty box counts as 0.
    QTest::newRow("empty box") << "" << QStringList{"-1", "0"} << -1;
    // Held at the bottom of the range rather than wrapping round to the top.
    QTest::newRow("bottom of the 16-bit range") << "-40000" << QStringList{"-32768", "0"} << -32768;
}

void RoundClockTest::ticksCountDownAndEndTheRound()
{
    QFETCH(QString, box);
    QFETCH(QStringList, shown);
    QFETCH(int, left);
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    MainControls& ui = show.ui();
    ui.txttime->setText(box);
    StartRound(show.ctx());
    show.messages().clear();
    // The spy is attached after StartRound, so only the texts written by the ticks are collected.
    QSignalSpy texts(ui.txttime, &QLineEdit::textChanged);

    int ticks = 0;
    // The cap of 10 ticks stops the loop should the timer never stop; every row ends within 3.
    while (ui.Timer1->isActive() && ticks < 10) {
        ClockTick(show.ctx());
        ++ticks;
    }
    QStringList seen;
    for (const QList<QVariant>& change : texts)
        seen.append(change.at(0).toString());
    QCOMPARE(seen, shown);
    QCOMPARE(ticks, box == "3" ? 3 : 1);
    QCOMPARE(int(show.state().timeLeft), left);
    // Clearing the messages after StartRound leaves only the verdict shown at the round end.
    QCOMPARE(show.messages().messageTexts(), QStringList{"Statistically,  Dee  is the Quandrel"});
    QVERIFY(!ui.picresult->isHidden());
    QVERIFY(ui.cmdStart->isEnabled());
}

void RoundClockTest::clockEndGivesTheSameAsStop()
{
    auto played = [](bool byClock) {
        // Each show is kept behind a pointer and returned, so both stay alive while they are
        // compared.
        auto show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj"}));
        // A box of 1 lets a single tick end the round, matching a single Stop press.
        show->ui().txttime->setText(QStringLiteral("1"));
        StartRound(show->ctx());
        // Slot 2 gets a right answer and strength before the end, so both endings reach their
        // verdict from the same recorded figures.
        show->state().rightScore[2] = 1;
        show->state().strength[2] = 1;
        if (byClock)
            ClockTick(show->ctx());
        else
            show->ui().cmdstop->click();
        return show;
    };
    const auto clock = played(true);
    const auto stop = played(false);
    QCOMPARE(clock->messages().messageTexts(), stop->messages().messageTexts());
    QCOMPARE(clock->ui().picresult->text(), stop->ui().picresult->text());
    QCOMPARE(clock->state().strongestPlayer, stop->state().strongestPlayer);
    // The box reading "0" and the stopped timer are checked on the clock's ending only.
    QCOMPARE(clock->ui().txttime->text(), QStringLiteral("0"));
    QVERIFY(!clock->ui().Timer1->isActive());
}

void RoundClockTest::takeTenSeconds_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("after"); // empty: "Enter time first"
    QTest::newRow("180") << "180" << "170";
    // Fractions are kept: 12.5 less 10 gives 2.5.
    QTest::newRow("12.5") << "12.5" << "2.5";
    // The result may fall below zero; only the starting value must be at least 1, as the 0.99 row
    // shows.
    QTest::newRow("5") << "5" << "-5";
    QTest::newRow("1") << "1" << "-9";
    QTest::newRow("blanks round the number") << " 30 " << "20";
    QTest::newRow("0") << "0" << "";
    QTest::newRow("just below 1") << "0.99" << "";
    QTest::newRow("negative") << "-3" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not a number") << "abc" << "";
    // The whole box must be a number: a leading number followed by text is refused.
    QTest::newRow("number and text") << "12abc" << "";
    QTest::newRow("too large for a double") << "1e999" << "";
}

void RoundClockTest::takeTenSeconds()
{
    QFETCH(QString, box);
    QFETCH(QString, after);
    ShowFixture show(CrLfLines({"Dee"}));
    show.ui().txttime->setText(box);
    show.ui().Command2->click();
    // An empty expectation means refusal: the box keeps its text and a single message with no icon
    // asks for a time.
    if (after.isEmpty()) {
        QCOMPARE(show.ui().txttime->text(), box);
        const QList<SeamEvent> shown = show.messages().messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Enter time first"));
        QCOMPARE(shown[0].title, QStringLiteral("Quandrel"));
        QCOMPARE(shown[0].icon, MessageIcon::None);
    } else {
        QCOMPARE(show.ui().txttime->text(), after);
        QVERIFY(show.messages().messages().isEmpty());
    }
}

void RoundClockTest::timeButtonsLeaveTheRunningCount()
{
    ShowFixture show(CrLfLines({"Dee"}));
    MainControls& ui = show.ui();
    // Command1 puts 180 in the box even when it held 0; each Command2 then takes 10 off, so two
    // presses give 160.
    ui.txttime->setText(QStringLiteral("0"));
    ui.Command1->click();
    QCOMPARE(ui.txttime->text(), QStringLiteral("180"));
    ui.Command2->click();
    ui.Command2->click();
    QCOMPARE(ui.txttime->text(), QStringLiteral("160"));

    StartRound(show.ctx());
    // Pressed while the clock runs, the buttons leave the state's count at 160, and the next tick
    // writes 159 from that count into the box.
    ui.Command2->click();
    ui.Command1->click();
    QCOMPARE(show.state().timeLeft, qint16(160));
    QVERIFY(ui.Timer1->isActive());
    ClockTick(show.ctx());
    QCOMPARE(ui.txttime->text(), QStringLiteral("159"));
}

void RoundClockTest::totalBank_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<float>("roundBank");
    QTest::addColumn<QString>("pounds");
    // The message shows the whole-number total plus the float round bank.
    QTest::newRow("nothing banked") << qint64(0) << 0.f << "0";
    QTest::newRow("300 and 470") << qint64(300) << 470.f << "770";
    QTest::newRow("past 32767") << qint64(40000) << 1000.f << "41000";
    QTest::newRow("seven digits") << qint64(9999000) << 999.f << "9999999";
    // Here a sum of eight digits that a float holds exactly is shown in exponent form with seven
    // significant digits: 12345000 + 678 = 12345678 shows as 1.234568E+07.
    QTest::newRow("eight digits, float form") << qint64(12345000) << 678.f << "1.234568E+07";
    QTest::newRow("last whole float") << qint64(16777000) << 216.f << "1.677722E+07";
    // 16777217 is one past 2^24, the first whole number a float cannot hold, and it is written out
    // in full, as is the far larger sum below.
    QTest::newRow("beyond whole floats") << qint64(16777000) << 217.f << "16777217";
    QTest::newRow("far beyond") << qint64(123456789012) << 450.f << "123456789462";
}

void RoundClockTest::totalBank()
{
    QFETCH(qint64, total);
    QFETCH(float, roundBank);
    QFETCH(QString, pounds);
    ShowFixture show(CrLfLines({"Dee"}));
    show.state().totalBank = total;
    show.state().roundBank = roundBank;
    show.ui().Command3->click();
    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Your total bank is £") + pounds);
    QCOMPARE(shown[0].title, QStringLiteral("Quandrel"));
    QCOMPARE(shown[0].icon, MessageIcon::None);
}

QTEST_MAIN(RoundClockTest)
#include "test_round_clock.moc"
