// What a screen reader is told after each step of a round, worked out from
// the show's feed: the player asked, the value played for and the round's
// bank after every answer and at the start (with the seconds); each judgement,
// Undo and Redo by name and for whom, then who is next; the clock only at 60,
// 30 and 10 seconds and each of the last five; nothing between rounds.
#include "feed/ShowFeed.h"
#include "feed/SpokenChange.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QTest>

class SpokenChangeTest : public QObject {
    Q_OBJECT
private slots:
    void eachStepIsToldBriefly_data();
    void eachStepIsToldBriefly();
    void judgementsAreToldByName_data();
    void judgementsAreToldByName();
    void theClockSpeaksOnlyAtItsMarks();
    void aHeldClockIsTold();
    void theLastSecondsAreMarksOfTheClockAlone();
};

void SpokenChangeTest::eachStepIsToldBriefly_data()
{
    QTest::addColumn<QList<ShowHandler>>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("start") << QList<ShowHandler>{StartRound} << "Dee. £20. Bank £0. 180 seconds.";
    QTest::newRow("correct") << QList<ShowHandler>{StartRound, AnswerCorrect} << "Raj. £50. Bank £0.";
    QTest::newRow("two correct") << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerCorrect}
                                 << "Lou. £100. Bank £0.";
    QTest::newRow("bank keeps the player")
        << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerCorrect, BankMoney} << "Lou. £20. Bank £50.";
    QTest::newRow("wrong") << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerWrong} << "Lou. £20. Bank £0.";
    QTest::newRow("an ordinary second") << QList<ShowHandler>{StartRound, ClockTick} << "";
    QTest::newRow("the verdict is its own message") << QList<ShowHandler>{StartRound, StopRound} << "";
}

void SpokenChangeTest::eachStepIsToldBriefly()
{
    QFETCH(QList<ShowHandler>, steps);
    QFETCH(QString, told);

    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    ShowSnapshot before;
    ShowSnapshot now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = shot; });
    for (ShowHandler step : steps) {
        before = now;
        show.run(step);
    }
    QCOMPARE(SpokenChange(before, now), told);
}

void SpokenChangeTest::judgementsAreToldByName_data()
{
    // C, W and B judge as the buttons do; U and R are Undo and Redo.
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("told");
    QTest::newRow("correct") << "C" << "Correct, Dee. Raj for £50.";
    QTest::newRow("wrong") << "CW" << "Wrong, Raj. Lou for £20.";
    QTest::newRow("bank") << "CCB" << "Banked £50, Lou. Lou for £20. Bank £50.";
    QTest::newRow("bank at the bottom") << "B" << "Banked £0, Dee. Dee for £20.";
    QTest::newRow("the ninth correct banks") << "CCCCCCCCC" << "Correct, Lou. Dee for £20. Bank £1000.";
    QTest::newRow("undo") << "CC" "U" << "Undo Correct for Raj. Raj for £50.";
    QTest::newRow("undo a bank") << "CCB" "U" << "Undo Bank for Lou. Lou for £100. Bank £0.";
    QTest::newRow("redo") << "CW" "UR" << "Redo Wrong for Raj. Lou for £20.";
    QTest::newRow("the same judgement again") << "W" "UR" "U" << "Undo Wrong for Dee. Dee for £20.";
}

void SpokenChangeTest::judgementsAreToldByName()
{
    QFETCH(QString, presses);
    QFETCH(QString, told);

    RuleFixture fixture(CrLfLines({"Dee", "Raj", "Lou"}));
    Show& show = fixture.show();
    ShowSnapshot before;
    ShowSnapshot now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = shot; });
    fixture.run(StartRound);
    for (QChar press : presses) {
        before = now;
        if (press == u'C')
            show.judge(AnswerCorrect, QStringLiteral("Correct"));
        else if (press == u'W')
            show.judge(AnswerWrong, QStringLiteral("Wrong"));
        else if (press == u'B')
            show.judge(BankMoney, QStringLiteral("Bank"));
        else if (press == u'U')
            show.undo();
        else
            show.redo();
    }
    QCOMPARE(SpokenChange(before, now), told);
    // Told once: the snapshot after it holds the same judgement.
    QCOMPARE(JudgementSpoken(now, now), QString());
}

void SpokenChangeTest::theClockSpeaksOnlyAtItsMarks()
{
    RuleFixture show(CrLfLines({"Dee"}));
    show.screen().setText(Box::time, QStringLiteral("62"));
    ShowSnapshot before;
    ShowSnapshot now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = shot; });
    show.run(StartRound);
    QStringList told;
    while (now.phase == ShowPhase::Running) {
        before = now;
        show.run(ClockTick);
        const QString words = SpokenChange(before, now);
        if (!words.isEmpty())
            told.append(words);
    }
    QCOMPARE(told, (QStringList{"60 seconds.", "30 seconds.", "10 seconds.", "5 seconds.", "4 seconds.",
                                "3 seconds.", "2 seconds.", "1 second."}));
}

void SpokenChangeTest::aHeldClockIsTold()
{
    ShowSnapshot before;
    before.phase = ShowPhase::Running;
    before.askedPlayer = QStringLiteral("Dee");
    before.timeLeft = 31;
    ShowSnapshot held = before;
    held.clockPaused = true;
    QCOMPARE(SpokenChange(before, held), QStringLiteral("Clock paused."));
    ShowSnapshot going = held;
    going.clockPaused = false;
    going.timeLeft = 30;
    QCOMPARE(SpokenChange(held, going), QStringLiteral("Clock running. 30 seconds."));
}

// The last five seconds may be left out when they would be said late: only
// when nothing but the clock moved, and the words take about as long as a
// voice takes.
void SpokenChangeTest::theLastSecondsAreMarksOfTheClockAlone()
{
    RuleFixture show(CrLfLines({"Dee", "Raj"}));
    show.screen().setText(Box::time, QStringLiteral("7"));
    ShowSnapshot before;
    ShowSnapshot now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = shot; });
    show.run(StartRound);
    QList<bool> marks;
    for (int tick = 0; tick < 3; ++tick) {
        before = now;
        show.run(ClockTick);
        marks.append(IsLastSecondsMark(before, now));
    }
    // 6 is no mark; 5 and 4 are.
    QCOMPARE(marks, (QList<bool>{false, true, true}));
    before = now;
    show.show().judge(AnswerCorrect, QStringLiteral("Correct"));
    ShowSnapshot judged = now;
    judged.timeLeft = before.timeLeft - 1;
    QVERIFY(!IsLastSecondsMark(before, judged));
    QVERIFY(!IsLastSecondsMark(now, now));

    // "notification. 5 seconds.": three words, two stops.
    QVERIFY(qAbs(SecondsToSay(QStringLiteral("5 seconds.")) - (3 * 60.0 / 175.0 + 2 * 0.15)) < 0.01);
    QVERIFY(SecondsToSay(QStringLiteral("Correct, Dee. Raj for £50.")) > SecondsToSay(QStringLiteral("1 second.")));
}

QTEST_MAIN(SpokenChangeTest)
#include "test_spoken_change.moc"
