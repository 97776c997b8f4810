// What the room is shown, worked out from the feed without any window: money
// and clock texts, and the stage and texts of the scene through a round, the
// verdict (while it is read and after) and a farewell; the interval screen
// once the farewell is said or the roster changes between rounds.
#include "feed/AudienceScene.h"
#include "feed/AudienceText.h"
#include "feed/ShowFeed.h"
#include "listfiles/LoadPlayerList.h"
#include "roster/AddPlayer.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/StartupHandlers.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QFile>
#include <QTest>

#include <limits>

// Each scene test connects to the feed's changed signal and rebuilds an AudienceScene from every
// snapshot, so the local scene always holds what the room would see after the last step run.
class AudienceSceneTest : public QObject {
    Q_OBJECT
private slots:
    void pounds_data();
    void pounds();
    void clock_data();
    void clock();
    void scenesOfAnEvening();
    void strongestLinkWaitsForTheRoundEnd();
    void intervalScreen_data();
    void intervalScreen();
};

void AudienceSceneTest::pounds_data()
{
    QTest::addColumn<double>("pounds");
    QTest::addColumn<QString>("text");
    // WholePounds turns the double into whole pounds and PoundsText groups thousands with commas;
    // the sign goes before the pound sign, NaN counts as nothing, and values past the 64-bit
    // integer range clamp to its two ends.
    QTest::newRow("nothing") << 0.0 << "£0";
    QTest::newRow("three digits") << 800.0 << "£800";
    QTest::newRow("four digits") << 1050.0 << "£1,050";
    QTest::newRow("seven digits") << 1234567.0 << "£1,234,567";
    QTest::newRow("a float's half rounds away from zero") << 20.5 << "£21";
    QTest::newRow("below nothing") << -20.0 << "-£20";
    QTest::newRow("no number") << std::numeric_limits<double>::quiet_NaN() << "£0";
    QTest::newRow("beyond the range") << 1e30 << "£9,223,372,036,854,775,807";
    QTest::newRow("below the range") << -1e30 << "-£9,223,372,036,854,775,808";
}

void AudienceSceneTest::pounds()
{
    QFETCH(double, pounds);
    QFETCH(QString, text);
    // The two calls are checked together, so each row covers both the rounding and clamping of
    // WholePounds and the grouping of PoundsText.
    QCOMPARE(PoundsText(WholePounds(pounds)), text);
}

void AudienceSceneTest::clock_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // ClockText writes minutes, a colon and two-digit seconds, so 163 is 2 minutes and 43 seconds,
    // and 725 is 12:05.
    QTest::newRow("three minutes") << 180 << "3:00";
    QTest::newRow("2:43") << 163 << "2:43";
    QTest::newRow("last ten") << 9 << "0:09";
    QTest::newRow("over ten minutes") << 725 << "12:05";
    QTest::newRow("none left") << 0 << "0:00";
    // Negative time shows as 0:00 rather than with a sign.
    QTest::newRow("below nothing") << -1 << "0:00";
    // Minutes are not wrapped into hours: 32767 is 546 times 60 plus 7, giving 546:07.
    QTest::newRow("the most a round holds") << 32767 << "546:07";
}

void AudienceSceneTest::clock()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(ClockText(seconds), text);
}

void AudienceSceneTest::scenesOfAnEvening()
{
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    AudienceScene now;
    // The quint64 that comes with each snapshot is ignored here; only the latest scene matters.
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = SceneOf(shot); });

    show.run(StartRound);
    QCOMPARE(now.stage, AudienceStage::Round);
    // The chain is listed top rung first, so the front is £1,000 and the back £20, and litRung -1
    // means no rung is lit before any correct answer.
    QCOMPARE(now.chain.front(), QStringLiteral("£1,000"));
    QCOMPARE(now.chain.back(), QStringLiteral("£20"));
    QCOMPARE(now.litRung(), -1);
    QCOMPARE(now.clock, QStringLiteral("3:00"));
    QCOMPARE(now.player, QStringLiteral("Dee"));
    QCOMPARE(now.message, QStringLiteral("Let's Play The Quandrel"));
    QCOMPARE(now.heading, QStringLiteral("Round 1"));
    QCOMPARE(now.players, (QStringList{"Dee", "Raj", "Lou"}));

    // Two correct answers from Dee and Raj climb two rungs from the bottom and pass the turn on to
    // Lou; counted from the top, the bottom rung is kChainRungs - 1.
    show.run(AnswerCorrect);
    show.run(AnswerCorrect);
    QCOMPARE(now.litRung(), kChainRungs - 2); // £50
    QCOMPARE(now.player, QStringLiteral("Lou"));
    // Banking carries the lit £50 into both the round's bank and the total and puts the chain dark
    // again.
    show.run(BankMoney);
    QCOMPARE(now.bank, QStringLiteral("£50"));
    QCOMPARE(now.total, QStringLiteral("£50"));
    QCOMPARE(now.litRung(), -1);

    // Time left is set straight to 11 so that one tick reaches 10, where the warning already
    // shows.
    show.state().timeLeft = 11;
    show.run(ClockTick);
    QCOMPARE(now.clock, QStringLiteral("0:10"));
    QVERIFY(now.clockWarning);
    // With the pause flag set the tick still counts 0:10 down to 0:09, and the scene reports the
    // pause as well; the flag is cleared again so it does not carry into the verdict.
    show.progress().clockPaused = true;
    show.run(ClockTick);
    QCOMPARE(now.clock, QStringLiteral("0:09"));
    QVERIFY(now.clockPaused);
    show.progress().clockPaused = false;

    // Stopping the round clears the clock to 0:00 without a warning and leaves no player on turn,
    // but the bank stays on show.
    show.run(StopRound);
    QCOMPARE(now.stage, AudienceStage::Verdict);
    // Dee and Raj answered one each, Lou banked £50.
    QCOMPARE(now.lowest, QStringLiteral("Lou"));
    QCOMPARE(now.strongest, QStringLiteral("Dee"));
    // The verdict text keeps two spaces on each side of the name.
    QCOMPARE(now.message, QStringLiteral("Statistically,  Lou  is the Quandrel"));
    QCOMPARE(now.clock, QStringLiteral("0:00"));
    QVERIFY(!now.clockWarning);
    QCOMPARE(now.player, QString());
    QCOMPARE(now.bank, QStringLiteral("£50"));

    // During the verdict the heading carries the same text as the message.
    QCOMPARE(now.heading, now.message);

    // The farewell stands while its box is open.
    AudienceScene whileOpen;
    // The message hook runs while the farewell box is open, so whileOpen keeps the scene of that
    // moment, and answer supplies the name RemovePlayer asks for.
    show.messages().setOnMessage([&](const SeamEvent&) { whileOpen = now; });
    show.messages().answer(QStringLiteral("Lou"));
    show.run(RemovePlayer);
    QCOMPARE(whileOpen.stage, AudienceStage::Farewell);
    QCOMPARE(MessageLines(whileOpen.message), (QStringList{"Lou, You Are The Quandrel", "Goodbye."}));
    QCOMPARE(whileOpen.players, (QStringList{"Dee", "Raj"}));
    // Once the box has closed the room is left with the interval screen.
    QCOMPARE(now.stage, AudienceStage::Lobby);

    // The next round is headed by its number.
    show.run(StartRound);
    QCOMPARE(now.heading, QStringLiteral("Round 2"));
}

void AudienceSceneTest::strongestLinkWaitsForTheRoundEnd()
{
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    AudienceScene now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = SceneOf(shot); });
    QStringList whileRead;
    // Only the statistical verdict is recorded, as lowest and strongest joined by a slash, while
    // that message is being read.
    show.messages().setOnMessage([&](const SeamEvent& event) {
        if (event.text.startsWith(QLatin1String("Statistically")))
            whileRead.append(now.lowest + u'/' + now.strongest);
    });
    // Dee is the strongest link of the first round, Raj of the second.
    show.run(StartRound);
    show.run(AnswerCorrect);
    show.run(StopRound);
    QCOMPARE(now.strongest, QStringLiteral("Dee"));
    show.run(StartRound);
    show.run(AnswerWrong);
    show.run(AnswerCorrect);
    show.run(StopRound);
    QCOMPARE(now.strongest, QStringLiteral("Raj"));
    // Never the last round's strongest link while this round's verdict is read.
    QCOMPARE(whileRead, (QStringList{"Raj/", "Dee/"}));
}

void AudienceSceneTest::intervalScreen_data()
{
    // After a round's verdict, one change between rounds: what the room sees
    // once it is done.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("players");
    // The stage column holds ints, and the test casts the scene's stage to int before comparing.
    const int lobby = int(AudienceStage::Lobby);
    QTest::newRow("the farewell's box closed") << "remove Lou" << lobby << QStringList{"Dee", "Raj"};
    QTest::newRow("another list loaded") << "load Kim Sam" << lobby << QStringList{"Kim", "Sam"};
    QTest::newRow("a player added") << "add Kim" << lobby << QStringList{"Dee", "Raj", "Lou", "Kim"};
    // No change of roster: the verdict still stands.
    QTest::newRow("the same list loaded") << "load Dee Raj Lou" << int(AudienceStage::Verdict)
                                          << QStringList{"Dee", "Raj", "Lou"};
    // A name that is not on the roster changes nothing, so the verdict stays.
    QTest::newRow("a name not found") << "remove Kim" << int(AudienceStage::Verdict)
                                      << QStringList{"Dee", "Raj", "Lou"};
}

void AudienceSceneTest::intervalScreen()
{
    QFETCH(QString, change);
    QFETCH(int, stage);
    QFETCH(QStringList, players);
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    AudienceScene now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = SceneOf(shot); });
    show.run(StartRound);
    show.run(AnswerCorrect);
    show.run(StopRound);
    QCOMPARE(now.stage, AudienceStage::Verdict);

    // The first word names the change and the rest are the names it uses: one for remove or add,
    // the whole list for load.
    const QStringList words = change.split(u' ');
    if (words.first() == QLatin1String("remove")) {
        show.messages().answer(words.at(1));
        show.run(RemovePlayer);
    } else if (words.first() == QLatin1String("add")) {
        show.messages().answer(words.at(1));
        show.run(AddPlayer);
    } else {
        // The load dialog copies the list into the working roster file; the
        // main window takes it up when it is active again.
        show.run(LoadPlayerList);
        QFile roster(show.rosterPath());
        QVERIFY(roster.open(QIODevice::WriteOnly));
        // The names are written as CRLF-ended lines, the same form the fixture's roster is built
        // from.
        roster.write(CrLfLines(words.mid(1)));
        roster.close();
        show.run(OnWindowActivate);
    }
    QCOMPARE(int(now.stage), stage);
    QCOMPARE(now.players, players);
    // On the interval screen no verdict text is left over: message, heading and lowest are all
    // empty.
    if (now.stage == AudienceStage::Lobby) {
        QCOMPARE(now.message, QString());
        QCOMPARE(now.heading, QString());
        QCOMPARE(now.lowest, QString());
    }
}

// The scene is derived from snapshots alone, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AudienceSceneTest)
#include "test_audience_scene.moc"
