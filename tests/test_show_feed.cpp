// The feed of the show: after every handler and clock tick one snapshot of
// what the audience can see, the show as the step left it; announcements
// published while their message is open.
#include "feed/RunHandler.h"
#include "feed/ShowFeed.h"
#include "roster/AddPlayer.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QTest>

#include <array>

namespace {

QStringList namesOf(const ShowSnapshot& shot)
{
    QStringList names;
    for (const PlayerFigures& player : shot.players)
        names.append(player.name);
    return names;
}

// Each player's correct and wrong answers as the feed carries them: "1/0, 0/-1".
QString answersOf(const ShowSnapshot& shot)
{
    QStringList answers;
    for (const PlayerFigures& player : shot.players)
        answers.append(QStringLiteral("%1/%2").arg(player.right).arg(player.wrong));
    return answers.join(QStringLiteral(", "));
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
    // The steps, with the names typed at their prompts; then what the
    // audience can see once they are over: the phase, the chain's level, the
    // round's bank and the total before it, the time left (a round stopped
    // early keeps what it had), the player asked, the roster, each player's
    // correct and wrong answers in the round, the last announcement.
    QTest::addColumn<QList<ShowHandler>>("steps");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("level");
    QTest::addColumn<float>("roundBank");
    QTest::addColumn<qint64>("totalBank");
    QTest::addColumn<int>("timeLeft");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("announced");
    const QString letsPlay = QStringLiteral("Let's Play The Quandrel");
    const int running = int(ShowPhase::Running);
    const QStringList three = {"Dee", "Raj", "Lou"};
    const QString none = QStringLiteral("0/0, 0/0, 0/0");
    QTest::newRow("start") << QList<ShowHandler>{StartRound} << QStringList() << running << 0 << 0.f << qint64(0)
                           << 180 << "Dee" << three << none << letsPlay;
    QTest::newRow("correct") << QList<ShowHandler>{StartRound, AnswerCorrect} << QStringList() << running << 1
                             << 0.f << qint64(0) << 180 << "Raj" << three << "1/0, 0/0, 0/0" << letsPlay;
    QTest::newRow("bank") << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerCorrect, BankMoney}
                          << QStringList() << running << 0 << 50.f << qint64(0) << 180 << "Lou" << three
                          << "1/0, 1/0, 0/0" << letsPlay;
    QTest::newRow("wrong") << QList<ShowHandler>{StartRound, AnswerCorrect, AnswerWrong} << QStringList() << running
                           << 0 << 0.f << qint64(0) << 180 << "Lou" << three << "1/0, 0/-1, 0/0" << letsPlay;
    QTest::newRow("tick") << QList<ShowHandler>{StartRound, ClockTick} << QStringList() << running << 0 << 0.f
                          << qint64(0) << 179 << "Dee" << three << none << letsPlay;
    QTest::newRow("stop") << QList<ShowHandler>{StartRound, AnswerWrong, StopRound} << QStringList()
                          << int(ShowPhase::RoundEnded) << 0 << 0.f << qint64(0) << 180 << "" << three
                          << "0/-1, 0/0, 0/0" << "Statistically,  Dee  is the Quandrel";
    // After a change to the roster the answers are not checked: they are the
    // round's, kept by position.
    QTest::newRow("voted off") << QList<ShowHandler>{StartRound, AnswerWrong, StopRound, RemovePlayer}
                               << QStringList{"Dee"} << int(ShowPhase::BetweenRounds) << 0 << 0.f << qint64(0)
                               << 180 << "" << QStringList{"Raj", "Lou"} << ""
                               << "Dee, You Are The Quandrel\r\n           Goodbye.";
    QTest::newRow("added after the verdict") << QList<ShowHandler>{StartRound, StopRound, AddPlayer}
                                             << QStringList{"Kim"} << int(ShowPhase::BetweenRounds) << 0 << 0.f
                                             << qint64(0) << 180 << "" << QStringList{"Dee", "Raj", "Lou", "Kim"}
                                             << "" << "";
}

void ShowFeedTest::everyStepPublishesTheShow()
{
    QFETCH(QList<ShowHandler>, steps);
    QFETCH(QStringList, typed);
    QFETCH(int, phase);
    QFETCH(int, level);
    QFETCH(float, roundBank);
    QFETCH(qint64, totalBank);
    QFETCH(int, timeLeft);
    QFETCH(QString, asked);
    QFETCH(QStringList, names);
    QFETCH(QString, answers);
    QFETCH(QString, announced);

    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.messages().answers(typed);
    QList<ShowSnapshot> heard;
    QObject::connect(&show.feed(), &ShowFeed::changed,
                     [&](const ShowSnapshot& shot, quint64) { heard.append(shot); });
    for (ShowHandler step : steps) {
        const qsizetype before = heard.size();
        show.run(step);
        QVERIFY(heard.size() > before);
        // The last snapshot of a step is the show as the step left it, not as
        // it stood part way.
        QVERIFY(heard.last() == show.show().snapshot());
    }
    const ShowSnapshot& last = heard.last();
    QCOMPARE(int(last.phase), phase);
    QCOMPARE(last.chainLevel, level);
    QCOMPARE(last.roundBank, roundBank);
    QCOMPARE(last.totalBank, totalBank);
    QCOMPARE(last.timeLeft, timeLeft);
    QCOMPARE(last.askedPlayer, asked);
    QCOMPARE(namesOf(last), names);
    if (!answers.isEmpty())
        QCOMPARE(answersOf(last), answers);
    QCOMPARE(last.announcement.text, announced);
    // The chain the audience is shown: £20 to £1,000.
    QCOMPARE(last.chainValues, (std::array<int, 10>{0, 20, 50, 100, 200, 300, 450, 600, 800, 1000}));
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
