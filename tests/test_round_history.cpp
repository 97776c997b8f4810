// The round's history of judgements without a window: Undo puts back exactly
// what a Correct, Wrong or Bank changed and Redo exactly what it left, step by
// step to the round's start; a new judgement drops the redo side; the round
// end and a change of the roster clear it; the clock is never rewound.
#include "feed/RunHandler.h"
#include "feed/ShowFeed.h"
#include "history/RoundHistory.h"
#include "roster/AddPlayer.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/StartupHandlers.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Everything the quiz master and the show could tell apart, read from the
// record and the recording screen (all five panels and both boxes).
struct View {
    std::array<float, kPlayerSlots> right{}, wrong{}, banked{}, strength{};
    qint16 level = 0;
    qint16 asked = 0;
    float roundBank = 0;
    QString playerBox;
    QString timeBox;
    QList<PanelPrint> panels;

    bool operator==(const View& other) const = default;
};

View look(RuleFixture& show)
{
    const ShowState& state = show.state();
    View view{state.rightScore, state.wrongScore, state.bankedAmount, state.strength, state.chainLevel,
              state.currentPlayer, state.roundBank, show.screen().text(Box::player),
              show.screen().text(Box::time), {}};
    for (Panel panel : {Panel::chain, Panel::marker, Panel::bank, Panel::statistics, Panel::roster})
        view.panels.append(show.screen().recorded(panel).printed());
    return view;
}

// The first thing that differs, for the failure message.
QByteArray difference(const View& a, const View& b)
{
    if (a.right != b.right || a.wrong != b.wrong || a.banked != b.banked || a.strength != b.strength)
        return "figures";
    if (a.level != b.level)
        return "chain level";
    if (a.asked != b.asked)
        return "player asked";
    if (a.roundBank != b.roundBank)
        return "round bank";
    if (a.playerBox != b.playerBox)
        return "player box: " + a.playerBox.toUtf8() + " / " + b.playerBox.toUtf8();
    if (a.timeBox != b.timeBox)
        return "time box";
    const char* names[] = {"chain panel", "marker panel", "bank panel", "statistics panel", "roster panel"};
    for (qsizetype i = 0; i < a.panels.size(); ++i)
        if (a.panels[i] != b.panels[i])
            return names[i];
    return "nothing";
}

#define QCOMPARE_VIEW(actual, expected, where)                                                                     \
    QVERIFY2((actual) == (expected), QByteArray(where) + ": " + difference(actual, expected))

// A round on a roster of names, with the history listening as in the window.
struct HistoryRound {
    RuleFixture show;
    RoundHistory history{show.ctx()};
    QList<ShowSnapshot> published;

    explicit HistoryRound(const QStringList& names) : show(CrLfLines(names))
    {
        QObject::connect(&show.feed(), &ShowFeed::changed,
                         [this](const ShowSnapshot& shot, quint64) { published.append(shot); });
        show.run(StartRound);
        show.messages().clear();
    }

    void judge(QChar press)
    {
        const ShowHandler handler = press == u'C' ? AnswerCorrect : press == u'W' ? AnswerWrong : BankMoney;
        const QString name = press == u'C' ? "Correct" : press == u'W' ? "Wrong" : "Bank";
        RunHandler(show.ctx(), [&] { history.judge(handler, name); });
    }
    void undo() { RunHandler(show.ctx(), [this] { history.undo(); }); }
    void redo() { RunHandler(show.ctx(), [this] { history.redo(); }); }
};

} // namespace

class RoundHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void undoAndRedoPutBackExactly_data();
    void undoAndRedoPutBackExactly();
    void newJudgementDropsTheRedoSide();
    void stepsNameTheJudgementAndThePlayer_data();
    void stepsNameTheJudgementAndThePlayer();
    void roundEndClearsTheHistory_data();
    void roundEndClearsTheHistory();
    void rosterChangeClearsTheHistory();
    void clockIsNotRewound();
};

void RoundHistoryTest::undoAndRedoPutBackExactly_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("presses"); // C Correct, W Wrong, B Bank
    const QStringList three = {"Dee", "Raj", "Lou"};
    // The first turn of the evening draws the marker at the panel's own size,
    // every later one at 14 points: Undo must bring back the first drawing.
    QTest::newRow("first judgement of the evening") << three << "C";
    QTest::newRow("climb, bank, lose the chain") << three << "CCBCW";
    QTest::newRow("bank at the bottom, twice") << three << "BB";
    QTest::newRow("ninth correct banks the top") << three << "CCCCCCCCCW";
    QTest::newRow("full chain banked at level 8") << three << "CCCCCCCCB";
    QString random;
    QRandomGenerator dice(15);
    for (int i = 0; i < 60; ++i)
        random += QStringLiteral("CCCCWB").at(dice.bounded(6));
    QTest::newRow("60 presses, 20 players") << TwentyNames() << random;
}

void RoundHistoryTest::undoAndRedoPutBackExactly()
{
    QFETCH(QStringList, names);
    QFETCH(QString, presses);
    HistoryRound round(names);
    QList<View> views = {look(round.show)};
    QList<ShowSnapshot> shots = {round.published.last()};
    for (QChar press : presses) {
        round.judge(press);
        views.append(look(round.show));
        shots.append(round.published.last());
    }
    const qsizetype steps = presses.size();
    QCOMPARE(round.history.count(), int(steps));

    // Back to the round's start, one step at a time, and one step more.
    for (qsizetype step = steps; step >= 1; --step) {
        QVERIFY(round.history.canUndo());
        round.undo();
        const QByteArray where = "undone to step " + QByteArray::number(step - 1);
        QCOMPARE_VIEW(look(round.show), views[step - 1], where);
        // The audience sees what it saw before the judgement.
        QVERIFY2(round.published.last() == shots[step - 1], where);
    }
    QVERIFY(!round.history.canUndo());
    round.undo();
    QCOMPARE_VIEW(look(round.show), views[0], "undo with nothing to undo");

    // Forward again to the end.
    for (qsizetype step = 1; step <= steps; ++step) {
        round.redo();
        const QByteArray where = "redone to step " + QByteArray::number(step);
        QCOMPARE_VIEW(look(round.show), views[step], where);
        QVERIFY2(round.published.last() == shots[step], where);
    }
    QVERIFY(!round.history.canRedo());

    // Back and forth in the middle.
    const qsizetype middle = steps / 2;
    for (qsizetype step = steps; step > middle; --step)
        round.undo();
    round.redo();
    round.undo();
    QCOMPARE_VIEW(look(round.show), views[middle], "back and forth");

    // Judging on from an undone step plays exactly as it did the first time.
    for (qsizetype step = middle; step < steps; ++step)
        round.judge(presses[step]);
    QCOMPARE_VIEW(look(round.show), views[steps], "judged again");
}

void RoundHistoryTest::newJudgementDropsTheRedoSide()
{
    HistoryRound round({"Dee", "Raj", "Lou"});
    round.judge(u'C');
    round.judge(u'C');
    round.undo();
    QVERIFY(round.history.canRedo());
    QCOMPARE(round.history.redoText(), QStringLiteral("Correct for Raj"));
    round.judge(u'W');
    QVERIFY(!round.history.canRedo());
    QCOMPARE(round.history.redoText(), QString());
    QCOMPARE(round.history.count(), 2);
    QCOMPARE(round.history.undoText(), QStringLiteral("Wrong for Raj"));
    round.undo();
    QCOMPARE(round.history.undoText(), QStringLiteral("Correct for Dee"));
}

void RoundHistoryTest::stepsNameTheJudgementAndThePlayer_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<QString>("undoText");
    QTest::newRow("correct") << QStringList{"Dee", "Raj"} << "C" << "Correct for Dee";
    QTest::newRow("wrong") << QStringList{"Dee", "Raj"} << "CW" << "Wrong for Raj";
    // Bank keeps the turn: both banks are the same player's.
    QTest::newRow("bank") << QStringList{"Dee", "Raj"} << "CBB" << "Bank for Raj";
    QTest::newRow("a player without a name") << QStringList{"Dee", ""} << "CC" << "Correct for player 2";
    QTest::newRow("name with an ampersand") << QStringList{"Lee & Sam"} << "W" << "Wrong for Lee & Sam";
}

void RoundHistoryTest::stepsNameTheJudgementAndThePlayer()
{
    QFETCH(QStringList, names);
    QFETCH(QString, presses);
    QFETCH(QString, undoText);
    HistoryRound round(names);
    for (QChar press : presses)
        round.judge(press);
    QCOMPARE(round.history.undoText(), undoText);
    round.undo();
    QCOMPARE(round.history.redoText(), undoText);
}

void RoundHistoryTest::roundEndClearsTheHistory_data()
{
    QTest::addColumn<bool>("byClock");
    QTest::newRow("Stop") << false;
    QTest::newRow("the clock") << true;
}

void RoundHistoryTest::roundEndClearsTheHistory()
{
    QFETCH(bool, byClock);
    HistoryRound round({"Dee", "Raj", "Lou"});
    round.judge(u'C');
    round.judge(u'W');
    round.undo();
    if (byClock) {
        round.show.state().timeLeft = 1;
        round.show.run(ClockTick);
    } else {
        round.show.run(StopRound);
    }
    QCOMPARE(round.show.progress().phase, ShowPhase::RoundEnded);
    QCOMPARE(round.history.count(), 0);
    QVERIFY(!round.history.canUndo() && !round.history.canRedo());

    // The verdict stands: nothing to take back between rounds, and a judgement
    // made there (its buttons are hidden) is not kept.
    const View ended = look(round.show);
    round.undo();
    QCOMPARE_VIEW(look(round.show), ended, "undo after the round end");
    round.judge(u'C');
    QCOMPARE(round.history.count(), 0);

    // The next round starts with an empty history.
    round.show.run(StartRound);
    QVERIFY(!round.history.canUndo());
    round.judge(u'C');
    QCOMPARE(round.history.undoText(), QStringLiteral("Correct for Dee"));
}

void RoundHistoryTest::rosterChangeClearsTheHistory()
{
    HistoryRound round({"Dee", "Raj", "Lou"});
    round.judge(u'C');
    // Reading the same roster again (the window coming back to the front)
    // leaves the history as it is.
    round.show.run(OnWindowActivate);
    QVERIFY(round.history.canUndo());

    // A player added during the round: the figures kept by position would no
    // longer match the names, so nothing before it can be undone; the roster
    // edit itself is not undone either.
    round.judge(u'C');
    round.show.messages().answer(QStringLiteral("Mei"));
    round.show.run(AddPlayer);
    QCOMPARE(round.show.state().playerCount, qint16(4));
    QVERIFY(!round.history.canUndo());
    round.undo();
    QCOMPARE(round.show.state().playerCount, qint16(4));
    QCOMPARE(round.show.state().playerName[4], QStringLiteral("Mei"));

    // Judgements after the edit are kept again.
    round.judge(u'W');
    QVERIFY(round.history.canUndo());
}

void RoundHistoryTest::clockIsNotRewound()
{
    HistoryRound round({"Dee", "Raj"});
    const View before = look(round.show);
    round.judge(u'C');
    round.show.run(ClockTick);
    round.show.run(ClockTick);
    round.undo();
    QCOMPARE(round.show.state().timeLeft, qint16(178));
    QCOMPARE(round.show.screen().text(Box::time), QStringLiteral("178"));
    View expected = before;
    expected.timeBox = QStringLiteral("178");
    QCOMPARE_VIEW(look(round.show), expected, "after the undo");
    QCOMPARE(round.published.last().timeLeft, 178);
}

QTEST_MAIN(RoundHistoryTest)
#include "test_round_history.moc"
