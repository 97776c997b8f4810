// Round start: the announcements and who answers first, what the window shows
// while they are open, the round's time, the bank fold and the cleared figures.
#include "round/Answers.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/ShowState.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The message every start shows last.
const QString kLetsPlay = QStringLiteral("Let's Play The Quandrel");

// The name is appended as it stands, so an empty name still yields the sentence with nothing
// before the dots.
QString strongestAnnouncement(const QString& name)
{
    return QStringLiteral("We'll start with the strongest link from the last round, that's ") + name
        + QStringLiteral("...");
}

// Ends a round in which the player at `strongest` is the strongest.
void endRoundWithStrongest(ShowFixture& show, int strongest)
{
    ShowState& state = show.state();
    // Seats count from 1, so slot 0 is left alone. Every seated player is set to 0 and the chosen
    // seat to 5, making it the single highest.
    for (int i = 1; i <= state.playerCount; ++i)
        state.strength[i] = 0;
    state.strength[strongest] = 5;
    StopRound(show.ctx());
    // Clears the round end's messages so the next start's messages are counted alone.
    show.messages().clear();
}

} // namespace

class RoundStartTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartSeatsPlayerOneAndRunsTheRound();
    void announcementsComeBeforeTheRoundIsSetUp();
    void strongestPlayerIsFoundByName_data();
    void strongestPlayerIsFoundByName();
    void nobodyAnnouncesNoName_data();
    void nobodyAnnouncesNoName();
    void timeComesFromTheBox_data();
    void timeComesFromTheBox();
    void bankIsFoldedIntoTheTotal_data();
    void bankIsFoldedIntoTheTotal();
    void figuresAreClearedForTheRosterOnly();
    void statisticsPanelFollowsTheFlag();
};

// Checks the first start on a three-player roster. Exactly one message is shown with no icon, play
// starts with seat 1, and the chain panel has 18 lines. The time comes from the box's default of
// 180.
void RoundStartTest::firstStartSeatsPlayerOneAndRunsTheRound()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    MainControls& ui = show.ui();
    ui.cmdStart->click();

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, kLetsPlay);
    QCOMPARE(shown[0].title, QStringLiteral("Start"));
    QCOMPARE(shown[0].icon, MessageIcon::None);

    const ShowState& state = show.state();
    QVERIFY(!state.firstGame);
    QCOMPARE(state.currentPlayer, qint16(1));
    QCOMPARE(ui.Text1->text(), QStringLiteral("Dee"));
    QCOMPARE(state.chainLevel, qint16(0));
    QCOMPARE(ui.picbox->lines().size(), 18);
    QCOMPARE(state.timeLeft, qint16(180));

    // The play view, with the round's controls enabled and the clock on.
    QVERIFY(ui.picresult->isHidden());
    for (QWidget* shownControl : {static_cast<QWidget*>(ui.right), static_cast<QWidget*>(ui.wrong),
                                  static_cast<QWidget*>(ui.cmdbank), static_cast<QWidget*>(ui.Frame3),
                                  static_cast<QWidget*>(ui.piclevel)})
        QVERIFY(!shownControl->isHidden());
    QVERIFY(!ui.cmdStart->isEnabled());
    for (QWidget* enabled : {static_cast<QWidget*>(ui.cmdstop), static_cast<QWidget*>(ui.right),
                             static_cast<QWidget*>(ui.wrong), static_cast<QWidget*>(ui.cmdbank),
                             static_cast<QWidget*>(ui.Frame3), static_cast<QWidget*>(ui.piclevel),
                             static_cast<QWidget*>(ui.txttime)})
        QVERIFY(enabled->isEnabled());
    // A precise one-second timer drives the clock.
    QVERIFY(ui.Timer1->isActive());
    QCOMPARE(ui.Timer1->interval(), 1000);
    QCOMPARE(ui.Timer1->timerType(), Qt::PreciseTimer);

    // The statistics table is printed, showing the (cleared) first round.
    QCOMPARE(ui.picOngoing->lines().size(), 6);
    QCOMPARE(ui.picOngoing->lines().at(3).items,
             (QStringList{"Dee", " 0 ", " 0 ", "£ 0", " 0 "}));
    // The table is printed even though the panel stays hidden while the statistics flag is off.
    QVERIFY(ui.picOngoing->isHidden());
}

// Records the screen at each start message, to show both announcements appear before the round is
// set up.
void RoundStartTest::announcementsComeBeforeTheRoundIsSetUp()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    MainControls& ui = show.ui();
    StartRound(show.ctx());
    AnswerWrong(show.ctx());   // Dee
    AnswerCorrect(show.ctx()); // Raj
    AnswerCorrect(show.ctx()); // Lou
    AnswerWrong(show.ctx());   // Dee
    AnswerCorrect(show.ctx()); // Raj
    BankMoney(show.ctx());     // Lou banks 20 and is asked again
    // Raj ends strongest, so seat 2 is recorded.
    StopRound(show.ctx());     // strengths -2, 2, 1.02
    QCOMPARE(show.state().strongestPlayer, qint16(2));
    const QStringList lastChain = ui.picbox->lineTexts();
    const QString lastTable = ui.picOngoing->text();
    QVERIFY(lastTable.contains(QStringLiteral("£ 20")));
    show.state().statsPanelShown = true;

    show.messages().clear();
    // The probe runs as each message is shown, recording the view, the statistics panel, whether
    // chain and table are unchanged, Start, the clock and who is asked.
    show.messages().setScreenProbe([&] {
        return QStringList{
            ui.picresult->isHidden() ? "play view" : "roster view",
            ui.picOngoing->isHidden() ? "statistics hidden" : "statistics shown",
            ui.picbox->lineTexts() == lastChain ? "last chain" : "chain changed",
            ui.picOngoing->text() == lastTable ? "last table" : "table changed",
            ui.cmdStart->isEnabled() ? "start enabled" : "start disabled",
            ui.Timer1->isActive() ? "clock on" : "clock off",
            "asked " + ui.Text1->text(),
        }.join(u", ");
    });
    StartRound(show.ctx());

    // At both messages the screen is still the previous round's. Lou is still asked, the clock is
    // off and Start is enabled.
    const QString before = QStringLiteral(
        "play view, statistics shown, last chain, last table, start enabled, clock off, asked Lou");
    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].text, strongestAnnouncement(QStringLiteral("Raj")));
    QCOMPARE(shown[0].title, QStringLiteral("Start"));
    QCOMPARE(shown[0].icon, MessageIcon::None);
    QCOMPARE(shown[0].screen, before);
    QCOMPARE(shown[1].text, kLetsPlay);
    QCOMPARE(shown[1].title, QStringLiteral("Start"));
    QCOMPARE(shown[1].screen, before);

    QCOMPARE(ui.Text1->text(), QStringLiteral("Raj"));
    QCOMPARE(show.state().currentPlayer, qint16(2));
    // The table printed at the start still holds the last round's figures.
    QCOMPARE(ui.picOngoing->text(), lastTable);
    // Lou's per-round bank is cleared, and the 20 banked has been folded into the total.
    QCOMPARE(show.state().bankedAmount[3], 0.0f);
    QCOMPARE(show.state().totalBank, qint64(20));
}

// The round ends with Lou strongest at seat 3, then the roster is replaced. The name is matched
// exactly: case matters, and a repeated name keeps seat 3 where "Lou" still sits. When no match is
// found, nothing is announced and play starts at seat 1. For example, removing Dee moves Lou to
// seat 2.
void RoundStartTest::strongestPlayerIsFoundByName_data()
{
    QTest::addColumn<QStringList>("nextRoster");
    QTest::addColumn<QString>("announced"); // empty: no name announced
    QTest::addColumn<int>("seat");
    QTest::newRow("roster unchanged") << QStringList{"Dee", "Raj", "Lou", "Kim"} << "Lou" << 3;
    QTest::newRow("player before removed") << QStringList{"Raj", "Lou", "Kim"} << "Lou" << 2;
    QTest::newRow("player after removed") << QStringList{"Dee", "Raj", "Lou"} << "Lou" << 3;
    QTest::newRow("strongest removed") << QStringList{"Dee", "Raj", "Kim"} << "" << 1;
    QTest::newRow("strongest removed, seat beyond roster") << QStringList{"Dee", "Raj"} << "" << 1;
    QTest::newRow("roster replaced, moved up") << QStringList{"Ann", "Lou"} << "Lou" << 2;
    QTest::newRow("roster replaced without them") << QStringList{"Ann", "Bob", "Cy", "Di"} << "" << 1;
    QTest::newRow("same name twice, own seat kept") << QStringList{"Lou", "Raj", "Lou"} << "Lou" << 3;
    QTest::newRow("name case differs") << QStringList{"Dee", "lou", "Raj"} << "" << 1;
    QTest::newRow("roster emptied") << QStringList{} << "" << 1;
}

void RoundStartTest::strongestPlayerIsFoundByName()
{
    QFETCH(QStringList, nextRoster);
    QFETCH(QString, announced);
    QFETCH(int, seat);
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou", "Kim"}));
    StartRound(show.ctx());
    endRoundWithStrongest(show, 3);
    QCOMPARE(show.state().strongestPlayer, qint16(3));

    show.writeRoster(CrLfLines(nextRoster));
    StartRound(show.ctx());

    QStringList expected;
    if (!announced.isEmpty())
        expected.append(strongestAnnouncement(announced));
    expected.append(kLetsPlay);
    QCOMPARE(show.messages().messageTexts(), expected);
    QCOMPARE(show.state().currentPlayer, qint16(seat));
    // An emptied roster still holds the old names above its count.
    QCOMPARE(show.ui().Text1->text(), show.state().playerName[seat]);
}

void RoundStartTest::nobodyAnnouncesNoName_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QStringList>("nextRoster");
    QTest::addColumn<QString>("announcement");
    QTest::newRow("no player qualified") << QStringList{} << QStringList{"Dee", "Raj"} << "";
    QTest::newRow("a player named nobody") << QStringList{"Dee", "nobody", "Raj"}
                                           << QStringList{"Dee", "nobody", "Raj"} << "";
    // A player without a name was called "nobody" at the round end; the roster
    // gives the empty name back, which is announced as it stands.
    QTest::newRow("a player without a name") << QStringList{"Dee", "", "Raj"}
                                             << QStringList{"Dee", "", "Raj"} << strongestAnnouncement("");
}

// An empty roster has no seat to make strongest, so the round is simply stopped.
void RoundStartTest::nobodyAnnouncesNoName()
{
    QFETCH(QStringList, roster);
    QFETCH(QStringList, nextRoster);
    QFETCH(QString, announcement);
    ShowFixture show(CrLfLines(roster));
    StartRound(show.ctx());
    if (roster.isEmpty()) {
        StopRound(show.ctx());
        show.messages().clear();
    } else {
        endRoundWithStrongest(show, 2);
    }
    show.writeRoster(CrLfLines(nextRoster));
    StartRound(show.ctx());

    QStringList expected;
    if (!announcement.isEmpty())
        expected.append(announcement);
    expected.append(kLetsPlay);
    QCOMPARE(show.messages().messageTexts(), expected);
    // The announced player in these rows sits at seat 2. Otherwise play starts at seat 1.
    QCOMPARE(show.state().currentPlayer, qint16(announcement.isEmpty() ? 1 : 2));
}

// The box text is read as a leading number, rounded half to even and clamped to the 16-bit range,
// with 0 for no number. The box itself keeps its text.
void RoundStartTest::timeComesFromTheBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("seconds");
    QTest::newRow("180") << "180" << 180;
    QTest::newRow("2.5 to even") << "2.5" << 2;
    QTest::newRow("3.5 to even") << "3.5" << 4;
    QTest::newRow("2.6") << "2.6" << 3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("leading number") << " 90 seconds" << 90;
    QTest::newRow("negative") << "-7" << -7;
    QTest::newRow("above the 16-bit range") << "40000" << 32767;
    QTest::newRow("below the 16-bit range") << "-40000" << -32768;
}

void RoundStartTest::timeComesFromTheBox()
{
    QFETCH(QString, box);
    QFETCH(int, seconds);
    ShowFixture show(CrLfLines({"Dee"}));
    show.ui().txttime->setText(box);
    StartRound(show.ctx());
    QCOMPARE(show.state().timeLeft, qint16(seconds));
    QCOMPARE(show.ui().txttime->text(), box);
}

// Totals above 32767 need more than 16 bits. 16777217 cannot be held exactly by a float, so
// 16777218 comes out only if the sum is not done in float. A half pound rounds to even: 2.5 gives
// 2, 3.5 gives 4.
void RoundStartTest::bankIsFoldedIntoTheTotal_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<float>("roundBank");
    QTest::addColumn<qint64>("folded");
    QTest::newRow("300 and 450") << qint64(300) << 450.0f << qint64(750);
    QTest::newRow("nothing banked") << qint64(0) << 0.0f << qint64(0);
    QTest::newRow("past 32767 pounds") << qint64(32000) << 1000.0f << qint64(33000);
    QTest::newRow("past a float's whole numbers") << qint64(16777217) << 1.0f << qint64(16777218);
    QTest::newRow("half a pound to even, down") << qint64(2) << 0.5f << qint64(2);
    QTest::newRow("half a pound to even, up") << qint64(3) << 0.5f << qint64(4);
}

void RoundStartTest::bankIsFoldedIntoTheTotal()
{
    QFETCH(qint64, total);
    QFETCH(float, roundBank);
    QFETCH(qint64, folded);
    ShowFixture show(CrLfLines({"Dee"}));
    show.state().totalBank = total;
    show.state().roundBank = roundBank;
    // A stale line in the bank panel must be cleared by the start.
    show.ui().picBank->PrintLine({" £  450"});
    StartRound(show.ctx());
    QCOMPARE(show.state().totalBank, folded);
    QCOMPARE(show.state().roundBank, 0.0f);
    QVERIFY(show.ui().picBank->lines().isEmpty());
}

// Fills all 21 slots, then expects only seats 1 and 2 to be zeroed. Slot 0 and the seats beyond
// the roster keep their values.
void RoundStartTest::figuresAreClearedForTheRosterOnly()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    ShowState& state = show.state();
    for (int i = 0; i <= 20; ++i) {
        state.rightScore[i] = 2;
        state.wrongScore[i] = -1;
        state.bankedAmount[i] = 0.3f;
        state.strength[i] = 9;
    }
    state.chainLevel = 5;
    StartRound(show.ctx());
    for (int i = 0; i <= 20; ++i) {
        const bool cleared = i == 1 || i == 2;
        QCOMPARE(state.rightScore[i], cleared ? 0.0f : 2.0f);
        QCOMPARE(state.wrongScore[i], cleared ? 0.0f : -1.0f);
        QCOMPARE(state.bankedAmount[i], cleared ? 0.0f : 0.3f);
        QCOMPARE(state.strength[i], cleared ? 0.0f : 9.0f);
    }
    QCOMPARE(state.chainLevel, qint16(0));
    // The table printed before the clearing shows the figures as they were.
    QCOMPARE(show.ui().picOngoing->lines().at(3).items,
             (QStringList{"Dee", " 2 ", "-1 ", "£ 300", " 1.3 "}));
}

// Showing the panel directly does not last. Each start hides or shows it from statsPanelShown
// alone.
void RoundStartTest::statisticsPanelFollowsTheFlag()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.screen().show(Control::statisticsPanel);
    StartRound(show.ctx());
    QVERIFY(show.ui().picOngoing->isHidden());

    StopRound(show.ctx());
    show.state().statsPanelShown = true;
    StartRound(show.ctx());
    QVERIFY(!show.ui().picOngoing->isHidden());
}

QTEST_MAIN(RoundStartTest)
#include "test_round_start.moc"
