// The scene as the browser scoreboard's pages read it: for every snapshot a
// round publishes, the JSON says what the audience display shows (the same
// texts and rules), numbered as the feed numbers it; the chain's lit and next
// rungs, and an announcement's lines.
#include "feed/AudienceScene.h"
#include "feed/SceneJson.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/ClockPause.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Turns a JSON array into its strings; a value that is not an array gives an empty list.
QStringList texts(const QJsonValue& array)
{
    QStringList list;
    for (const QJsonValue& value : array.toArray())
        list.append(value.toString());
    return list;
}

} // namespace

class SceneJsonTest : public QObject {
    Q_OBJECT
private slots:
    void saysWhatTheAudienceDisplayShows();
    void chainRungsAndLines_data();
    void chainRungsAndLines();
};

void SceneJsonTest::saysWhatTheAudienceDisplayShows()
{
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    const quint64 before = show.feed().published();
    int checked = 0;
    // Connected before any step runs, so every snapshot published in between is checked: its JSON
    // against the audience scene made from that same snapshot and number.
    QObject::connect(&show.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot, quint64 number) {
        const QJsonObject json = QJsonDocument::fromJson(SceneJson(shot, number)).object();
        const AudienceScene scene = SceneOf(shot);
        QCOMPARE(json.value("number").toInteger(), qint64(number));
        QCOMPARE(json.value("stage").toString(), StageName(scene.stage));
        QCOMPARE(texts(json.value("chain")), QStringList(scene.chain.begin(), scene.chain.end()));
        QCOMPARE(json.value("chainLevel").toInt(), scene.chainLevel);
        QCOMPARE(json.value("litRung").toInt(), scene.litRung());
        QCOMPARE(json.value("bank").toString(), scene.bank);
        QCOMPARE(json.value("total").toString(), scene.total);
        QCOMPARE(json.value("clock").toString(), scene.clock);
        QCOMPARE(json.value("clockWarning").toBool(), scene.clockWarning);
        QCOMPARE(json.value("clockPaused").toBool(), scene.clockPaused);
        QCOMPARE(json.value("player").toString(), scene.player);
        QCOMPARE(json.value("message").toString(), scene.message);
        QCOMPARE(texts(json.value("messageLines")), MessageLines(scene.message));
        QCOMPARE(json.value("lowest").toString(), scene.lowest);
        QCOMPARE(json.value("strongest").toString(), scene.strongest);
        QCOMPARE(texts(json.value("players")), scene.players);
        ++checked;
    });
    show.run(StartRound);
    show.run(AnswerCorrect);
    show.run(AnswerCorrect);
    show.run(BankMoney);
    // Pausing twice covers the clock both paused and running again.
    show.run(TogglePauseClock);
    show.run(TogglePauseClock);
    show.state().timeLeft = 10;
    show.run(ClockTick);
    show.run(AnswerWrong);
    show.run(StopRound);
    // The answer is queued for the box RemovePlayer opens, naming the player to remove.
    show.messages().answer(QStringLiteral("Dee"));
    show.run(RemovePlayer);
    QVERIFY(checked >= 12);
    // Each published snapshot was checked exactly once: the count of checks equals the number
    // published since the start.
    QCOMPARE(quint64(checked), show.feed().published() - before);
}

void SceneJsonTest::chainRungsAndLines_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("lit");
    QTest::addColumn<int>("next");
    // While a round runs, the lit rung is 9 minus the level and the next rung 8 minus it: level 1
    // lights 8 and points to 7, and level 8 lights 1 and points to 0; level 0 lights none (-1).
    QTest::newRow("nothing reached") << 0 << true << -1 << 8;
    QTest::newRow("£20 reached") << 1 << true << 8 << 7;
    QTest::newRow("£800 reached") << 8 << true << 1 << 0;
    // Between rounds there is no next rung (-1), and level 3 still lights rung 6.
    QTest::newRow("between rounds") << 3 << false << 6 << -1;
}

void SceneJsonTest::chainRungsAndLines()
{
    QFETCH(int, level);
    QFETCH(bool, running);
    QFETCH(int, lit);
    QFETCH(int, next);
    ShowSnapshot shot;
    shot.phase = running ? ShowPhase::Running : ShowPhase::RoundEnded;
    shot.chainLevel = level;
    // The farewell holds CR LF and leading blanks; its lines come out split at the CR LF with the
    // blanks dropped.
    shot.announcement = {AnnouncementKind::Farewell, QStringLiteral("Dee, You Are The Quandrel\r\n           Goodbye.")};
    const QJsonObject json = QJsonDocument::fromJson(SceneJson(shot, 7)).object();
    QCOMPARE(json.value("litRung").toInt(), lit);
    QCOMPARE(json.value("nextRung").toInt(), next);
    if (!running)
        QCOMPARE(texts(json.value("messageLines")),
                 QStringList({QStringLiteral("Dee, You Are The Quandrel"), QStringLiteral("Goodbye.")}));
}

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(SceneJsonTest)

#include "test_scene_json.moc"
