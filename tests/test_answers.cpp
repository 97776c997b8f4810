// Correct, Wrong and Bank: the worked example of three players, banking at
// each kind of level, the top of the chain, and turns outside the arrays.
#include "round/Answers.h"
#include "round/RoundStart.h"
#include "state/ShowState.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QTest>

namespace {

using Handler = void (*)(ShowContext&);

// Every test starts from a round already begun with Dee, Raj and Lou, so the turn begins at Dee
// and the chain at level 0.
struct Started {
    RuleFixture show{CrLfLines({"Dee", "Raj", "Lou"})};
    Started() { StartRound(show.ctx()); }
    ShowState& state() { return show.state(); }
    // Reads what was last drawn on the bank panel, in the form " £  50".
    QString bankPanel() { return show.screen().recorded(Panel::bank).text(); }
    QString playerBox() { return show.screen().text(Box::player); }
    QList<PrintedLine> lines(Panel panel) { return show.screen().recorded(panel).printed().lines; }
    // Calls the handler times times in a row on the same context, so each press sees the state the
    // previous one left.
    void press(Handler handler, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            handler(show.ctx());
    }
};

} // namespace

class AnswersTest : public QObject {
    Q_OBJECT
private slots:
    void workedExampleOfThreePlayers();
    void bankCreditsTheChainValue_data();
    void bankCreditsTheChainValue();
    void bankedThousandsAreSummedInDouble();
    void ninthCorrectAnswerBanksTheTop();
    void answersRefreshTheTable();
    void turnOutsideTheArraysTouchesNoFigures_data();
    void turnOutsideTheArraysTouchesNoFigures();
};

// Five presses traced: Dee and Raj answer correctly and the chain climbs to level 2; Lou banks 50
// there, keeps the turn and answers correctly; Dee's wrong answer drops the chain to 0, while the
// 50 already banked stays.
void AnswersTest::workedExampleOfThreePlayers()
{
    Started round;
    ShowState& state = round.state();
    struct Step {
        Handler press;
        // Players are numbered from 1, so 1 is Dee and 3 is Lou.
        int asked;     // who is asked afterwards
        int level;
        float roundBank;
    };
    const QList<Step> steps = {
        {AnswerCorrect, 2, 1, 0},  // Dee
        {AnswerCorrect, 3, 2, 0},  // Raj
        {BankMoney, 3, 0, 50},     // Lou banks 50 and goes on
        {AnswerCorrect, 1, 1, 50}, // Lou
        {AnswerWrong, 2, 0, 50},   // Dee loses the chain
    };
    for (qsizetype i = 0; i < steps.size(); ++i) {
        steps[i].press(round.show.ctx());
        const QByteArray where = QByteArray("step ") + QByteArray::number(i + 1);
        QVERIFY2(state.currentPlayer == steps[i].asked, where);
        QVERIFY2(round.playerBox() == state.playerName[steps[i].asked], where);
        QVERIFY2(state.chainLevel == steps[i].level, where);
        QVERIFY2(state.roundBank == steps[i].roundBank, where);
    }
    QCOMPARE(state.rightScore[1], 1.0f);
    // A wrong answer counts as -1.
    QCOMPARE(state.wrongScore[1], -1.0f);
    QCOMPARE(state.rightScore[2], 1.0f);
    QCOMPARE(state.rightScore[3], 1.0f);
    // Banked amounts are kept in thousands: Lou's 50 is stored as 0.05.
    QCOMPARE(state.bankedAmount[3], 0.05f);
    QCOMPARE(round.bankPanel(), QStringLiteral(" £  50"));
}

void AnswersTest::bankCreditsTheChainValue_data()
{
    // Each level in the list is set before a bank, so {2, 0} banks 50 and then nothing.
    QTest::addColumn<QList<int>>("banks"); // chain levels at which the same player banks
    QTest::addColumn<float>("roundBank");
    QTest::addColumn<float>("banked");
    QTest::addColumn<QString>("panel");
    QTest::newRow("level 0 credits nothing") << QList<int>{0} << 0.f << 0.f << " £  0";
    QTest::newRow("twice in a row") << QList<int>{2, 0} << 50.f << 0.05f << " £  50";
    QTest::newRow("level 4: 200") << QList<int>{4} << 200.f << 0.2f << " £  200";
    QTest::newRow("level 8: 800") << QList<int>{8} << 800.f << 0.8f << " £  800";
    // Level 1 gives 20 and level 6 gives 450, 470 in all; the expected thousands are summed in
    // double before rounding to float, as the program does.
    QTest::newRow("20 and 450") << QList<int>{1, 6} << 470.f << float(double(0.02f) + 0.45) << " £  470";
    // A level past the chain credits nothing but still resets the chain to 0.
    QTest::newRow("level outside the chain") << QList<int>{11} << 0.f << 0.f << " £  0";
}

void AnswersTest::bankCreditsTheChainValue()
{
    QFETCH(QList<int>, banks);
    QFETCH(float, roundBank);
    QFETCH(float, banked);
    QFETCH(QString, panel);
    Started round;
    ShowState& state = round.state();
    // Raj holds the turn, so each bank is checked to leave it with him.
    state.currentPlayer = 2;
    for (int level : banks) {
        state.chainLevel = qint16(level);
        round.press(BankMoney);
        QCOMPARE(state.chainLevel, qint16(0));
        QCOMPARE(state.currentPlayer, qint16(2));
        QCOMPARE(round.playerBox(), QStringLiteral("Raj"));
    }
    QCOMPARE(state.roundBank, roundBank);
    QCOMPARE(state.bankedAmount[2], banked);
    QCOMPARE(round.bankPanel(), panel);
    QCOMPARE(round.lines(Panel::chain).size(), 18); // the chain back at level 0
}

void AnswersTest::bankedThousandsAreSummedInDouble()
{
    // 0.1 then 0.8: added in double and rounded once, the float is 0.9 from
    // below; added as floats, from above.
    Started round;
    // Level 3 is worth 100 and level 8 is worth 800, that is 0.1 and 0.8 in thousands.
    round.state().chainLevel = 3;
    round.press(BankMoney);
    round.state().chainLevel = 8;
    round.press(BankMoney);
    QCOMPARE(round.state().bankedAmount[1], float(double(0.1f) + 0.8));
    // Checks that the two ways of rounding really differ, so the comparison above can tell them
    // apart.
    QVERIFY(round.state().bankedAmount[1] != 0.1f + 0.8f);
}

void AnswersTest::ninthCorrectAnswerBanksTheTop()
{
    Started round;
    ShowState& state = round.state();
    // Eight correct answers take turns round Dee, Raj and Lou, climbing to level 8; nothing is
    // banked yet, so the bank panel is still empty.
    round.press(AnswerCorrect, 8);
    QCOMPARE(state.chainLevel, qint16(8));
    QVERIFY(round.bankPanel().isEmpty());

    // The ninth answer is Lou's third correct one; it reaches the top, banks 1000 by itself, and
    // passes the turn to Dee.
    round.press(AnswerCorrect); // Lou's, the ninth
    QCOMPARE(state.chainLevel, qint16(0));
    QCOMPARE(state.roundBank, 1000.0f);
    QCOMPARE(state.bankedAmount[3], 1.0f);
    QCOMPARE(state.rightScore[3], 3.0f);
    QCOMPARE(state.currentPlayer, qint16(1));
    QCOMPARE(round.bankPanel(), QStringLiteral(" £  1000"));
    // Row 5 is Lou's, after three lines above the players; the last column is right plus wrong
    // plus thousands banked: 3 + 0 + 1.0 = 4.
    QCOMPARE(round.lines(Panel::statistics).at(5).items,
             (QStringList{"Lou", " 3 ", " 0 ", "£ 1000", " 4 "}));

    // Bank at level 8 on the next climb: 800 more, the same player goes on.
    round.press(AnswerCorrect, 8);
    round.press(BankMoney);
    // 1000 from the top plus 800 from level 8 makes 1800.
    QCOMPARE(state.roundBank, 1800.0f);
    QCOMPARE(round.bankPanel(), QStringLiteral(" £  1800"));
}

void AnswersTest::answersRefreshTheTable()
{
    Started round;
    // Dee answers correctly, Raj wrongly, and Lou then banks at level 6, which is worth 450.
    round.press(AnswerCorrect);
    round.press(AnswerWrong);
    round.state().chainLevel = 6;
    round.press(BankMoney);
    const QList<PrintedLine> lines = round.lines(Panel::statistics);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[3].items, (QStringList{"Dee", " 1 ", " 0 ", "£ 0", " 1 "}));
    QCOMPARE(lines[4].items, (QStringList{"Raj", " 0 ", "-1 ", "£ 0", "-1 "}));
    // Lou's last column is 0 + 0 + 0.45, and Raj's -1 comes from his wrong answer alone.
    QCOMPARE(lines[5].items, (QStringList{"Lou", " 0 ", " 0 ", "£ 450", " 0.45 "}));
}

void AnswersTest::turnOutsideTheArraysTouchesNoFigures_data()
{
    QTest::addColumn<int>("turn");
    // Turns beyond the twenty players and below 1, up to both ends of a qint16.
    QTest::newRow("21") << 21;
    QTest::newRow("32767") << 32767;
    QTest::newRow("-1") << -1;
    QTest::newRow("-32768") << -32768;
}

void AnswersTest::turnOutsideTheArraysTouchesNoFigures()
{
    QFETCH(int, turn);
    for (Handler handler : {AnswerCorrect, AnswerWrong, BankMoney}) {
        Started round;
        ShowState& state = round.state();
        state.chainLevel = 3;
        state.currentPlayer = qint16(turn);
        round.press(handler);
        // Indices 0 to 20 are all checked, so no figure was written anywhere in the arrays.
        for (int i = 0; i <= 20; ++i)
            QCOMPARE(state.rightScore[i] + state.wrongScore[i] + state.bankedAmount[i], 0.0f);
        // Whatever the handler, a turn outside the arrays is put back to the first player.
        QCOMPARE(state.currentPlayer, qint16(1));
    }
}

QTEST_MAIN(AnswersTest)
#include "test_answers.moc"
