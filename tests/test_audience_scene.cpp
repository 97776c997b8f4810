// What the room is shown, worked out from the feed without any window: money
// and clock texts, and the stage and texts of the scene through a round, the
// verdict (while it is read and after) and a farewell.
#include "feed/AudienceScene.h"
#include "feed/AudienceText.h"
#include "feed/ShowFeed.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QTest>

#include <limits>

class AudienceSceneTest : public QObject {
    Q_OBJECT
private slots:
    void pounds_data();
    void pounds();
    void clock_data();
    void clock();
    void scenesOfAnEvening();
    void strongestLinkWaitsForTheRoundEnd();
};

void AudienceSceneTest::pounds_data()
{
    QTest::addColumn<double>("pounds");
    QTest::addColumn<QString>("text");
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
    QCOMPARE(PoundsText(WholePounds(pounds)), text);
}

void AudienceSceneTest::clock_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("three minutes") << 180 << "3:00";
    QTest::newRow("2:43") << 163 << "2:43";
    QTest::newRow("last ten") << 9 << "0:09";
    QTest::newRow("over ten minutes") << 725 << "12:05";
    QTest::newRow("none left") << 0 << "0:00";
    QTest::newRow("below nothing") << -1 << "0:00";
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
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = SceneOf(shot); });

    show.run(StartRound);
    QCOMPARE(now.stage, AudienceStage::Round);
    QCOMPARE(now.chain.front(), QStringLiteral("£1,000"));
    QCOMPARE(now.chain.back(), QStringLiteral("£20"));
    QCOMPARE(now.litRung(), -1);
    QCOMPARE(now.clock, QStringLiteral("3:00"));
    QCOMPARE(now.player, QStringLiteral("Dee"));
    QCOMPARE(now.message, QStringLiteral("Let's Play The Quandrel"));
    QCOMPARE(now.players, (QStringList{"Dee", "Raj", "Lou"}));

    show.run(AnswerCorrect);
    show.run(AnswerCorrect);
    QCOMPARE(now.litRung(), kChainRungs - 2); // £50
    QCOMPARE(now.player, QStringLiteral("Lou"));
    show.run(BankMoney);
    QCOMPARE(now.bank, QStringLiteral("£50"));
    QCOMPARE(now.total, QStringLiteral("£50"));
    QCOMPARE(now.litRung(), -1);

    show.state().timeLeft = 11;
    show.run(ClockTick);
    QCOMPARE(now.clock, QStringLiteral("0:10"));
    QVERIFY(now.clockWarning);
    show.progress().clockPaused = true;
    show.run(ClockTick);
    QCOMPARE(now.clock, QStringLiteral("0:09"));
    QVERIFY(now.clockPaused);
    show.progress().clockPaused = false;

    show.run(StopRound);
    QCOMPARE(now.stage, AudienceStage::Verdict);
    // Dee and Raj answered one each, Lou banked £50.
    QCOMPARE(now.lowest, QStringLiteral("Lou"));
    QCOMPARE(now.strongest, QStringLiteral("Dee"));
    QCOMPARE(now.message, QStringLiteral("Statistically,  Lou  is the Quandrel"));
    QCOMPARE(now.clock, QStringLiteral("0:00"));
    QVERIFY(!now.clockWarning);
    QCOMPARE(now.player, QString());
    QCOMPARE(now.bank, QStringLiteral("£50"));

    show.messages().answer(QStringLiteral("Lou"));
    show.run(RemovePlayer);
    QCOMPARE(now.stage, AudienceStage::Farewell);
    QCOMPARE(MessageLines(now.message), (QStringList{"Lou, You Are The Quandrel", "Goodbye."}));
    QCOMPARE(now.players, (QStringList{"Dee", "Raj"}));
}

void AudienceSceneTest::strongestLinkWaitsForTheRoundEnd()
{
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    AudienceScene now;
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64) { now = SceneOf(shot); });
    QStringList whileRead;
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

QTEST_GUILESS_MAIN(AudienceSceneTest)
#include "test_audience_scene.moc"
