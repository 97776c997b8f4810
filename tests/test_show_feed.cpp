// The feed of the show: after every handler and clock tick one snapshot of
// what the audience can see, agreeing with the show's record; announcements
// published while their message is open.
#include "feed/RunHandler.h"
#include "feed/ShowFeed.h"
#include "roster/AddPlayer.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/ShowBounds.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QTest>

namespace {

// The snapshot agrees with the record it was taken from.
void verifyAgrees(const ShowSnapshot& shot, const ShowState& state, const ShowProgress& progress)
{
    QCOMPARE(shot.phase, progress.phase);
    QCOMPARE(shot.chainLevel, int(state.chainLevel));
    for (int level = 1; level <= kTopLevel; ++level)
        QCOMPARE(shot.chainValues[level], int(kChainPounds[level]));
    QCOMPARE(shot.roundBank, state.roundBank);
    QCOMPARE(shot.totalBank, state.totalBank);
    QCOMPARE(shot.timeLeft, int(state.timeLeft));
    QCOMPARE(shot.askedPlayer, progress.phase == ShowPhase::Running ? state.playerName[state.currentPlayer]
                                                                   : QString());
    QCOMPARE(shot.players.size(), qsizetype(state.playerCount));
    for (int position = 1; position <= state.playerCount; ++position) {
        const PlayerFigures& player = shot.players[position - 1];
        QCOMPARE(player.name, state.playerName[position]);
        QCOMPARE(player.right, state.rightScore[position]);
        QCOMPARE(player.wrong, state.wrongScore[position]);
        QCOMPARE(player.banked, state.bankedAmount[position]);
        QCOMPARE(player.strength, state.strength[position]);
    }
    QCOMPARE(shot.strongestPlayer, state.strongestName);
    QCOMPARE(shot.announcement, progress.announcement);
}

} // namespace

class ShowFeedTest : public QObject {
    Q_OBJECT
private slots:
    void everyStepPublishesTheShow_data();
    void everyStepPublishesTheShow();
    void announcementsAreOutBeforeTheirMessage();
    void nothingIsTakenWithoutListeners();
};

void ShowFeedTest::everyStepPublishesTheShow_data()
{
    QTest::addColumn<QList<ShowHandler>>("steps");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("roundBank");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("announced");
    const QString letsPlay = QStringLiteral("Let's Play The Quandrel");
    const int running = int(ShowPhase::Running);
    QTest::newRow("start") << QList<ShowHandler>{StartRound} << running << 0 << 0.f << "Dee" << letsPlay;
    QTest::newRow("correct") << QList<ShowHandler>{StartRound, AnswerCorrect} << running << 1 << 0.f << "Raj"
                             << letsPlay;
    QTest::newRow("bank") << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerCorrect, BankMoney} << running
                          << 0 << 50.f << "Lou" << letsPlay;
    QTest::newRow("wrong") << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerWrong} << running << 0 << 0.f
                           << "Lou" << letsPlay;
    QTest::newRow("tick") << QList<ShowHandler>{StartRound, ClockTick} << running << 0 << 0.f << "Dee"
                          << letsPlay;
    QTest::newRow("stop") << QList<ShowHandler>{StartRound, AnswerWrong, StopRound} << int(ShowPhase::RoundEnded)
                          << 0 << 0.f << "" << "Statistically,  Dee  is the Quandrel";
    QTest::newRow("voted off") << QList<ShowHandler>{StartRound, AnswerWrong, StopRound, RemovePlayer}
                               << int(ShowPhase::BetweenRounds) << 0 << 0.f << ""
                               << "Dee, You Are The Quandrel\r\n           Goodbye.";
    QTest::newRow("added after the verdict") << QList<ShowHandler>{StartRound, StopRound, AddPlayer}
                                             << int(ShowPhase::BetweenRounds) << 0 << 0.f << "" << "";
}

void ShowFeedTest::everyStepPublishesTheShow()
{
    QFETCH(QList<ShowHandler>, steps);
    QFETCH(int, phase);
    QFETCH(int, level);
    QFETCH(float, roundBank);
    QFETCH(QString, asked);
    QFETCH(QString, announced);

    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.messages().answers({"Dee", "Kim"});
    QList<ShowSnapshot> heard;
    QObject::connect(&show.feed(), &ShowFeed::changed,
                     [&](const ShowSnapshot& shot, quint64) { heard.append(shot); });
    for (ShowHandler step : steps) {
        const qsizetype before = heard.size();
        show.run(step);
        QVERIFY(heard.size() > before);
        verifyAgrees(heard.last(), show.state(), show.progress());
        if (QTest::currentTestFailed())
            return;
    }
    const ShowSnapshot& last = heard.last();
    QCOMPARE(int(last.phase), phase);
    QCOMPARE(last.chainLevel, level);
    QCOMPARE(last.roundBank, roundBank);
    QCOMPARE(last.askedPlayer, asked);
    QCOMPARE(last.announcement.text, announced);
}

void ShowFeedTest::announcementsAreOutBeforeTheirMessage()
{
    RuleFixture show(CrLfLines({"Dee", "Raj"}));
    QList<ShowSnapshot> heard;
    QObject::connect(&show.feed(), &ShowFeed::changed,
                     [&](const ShowSnapshot& shot, quint64) { heard.append(shot); });
    QStringList seenWhileOpen;
    show.messages().setOnMessage([&](const SeamEvent&) { seenWhileOpen.append(heard.last().announcement.text); });
    show.run(StartRound);
    show.run(AnswerCorrect);
    show.run(StopRound);
    show.run(StartRound);
    QCOMPARE(seenWhileOpen, show.messages().messageTexts());
    QCOMPARE(show.messages().messageTexts(),
             (QStringList{"Let's Play The Quandrel", "Statistically,  Raj  is the Quandrel",
                          "We'll start with the strongest link from the last round, that's Dee...",
                          "Let's Play The Quandrel"}));
    QCOMPARE(heard.at(1).announcement.kind, AnnouncementKind::Start);
}

void ShowFeedTest::nothingIsTakenWithoutListeners()
{
    // A feed of its own beside the show's, which its history and evening's
    // record always listen to.
    RuleFixture show(CrLfLines({"Dee"}));
    ShowFeed feed;
    ShowContext ctx{show.state(), show.progress(), show.ctx().screen, show.ctx().board,
                    show.ctx().messages, show.ctx().store, feed, show.rosterPath()};
    RunHandler(ctx, StartRound);
    QCOMPARE(feed.published(), quint64(0));
    QObject listener;
    QObject::connect(&feed, &ShowFeed::changed, &listener, [] {});
    RunHandler(ctx, AnswerCorrect);
    QCOMPARE(feed.published(), quint64(1));
}

QTEST_MAIN(ShowFeedTest)
#include "test_show_feed.moc"
