// Round end: the final table on the roster panel, the verdict given while only
// its heading shows, the strict searches with their sentinels, and "nobody".
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "state/ShowState.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The rule line printed under the table heading.
const QString kRule = QString(65, u'_');

// The verdict sentence, with two blanks on each side of the name.
QString verdict(const QString& name)
{
    return QStringLiteral("Statistically,  ") + name + QStringLiteral("  is the Quandrel");
}

// The heading's three lines: column titles, rule and an empty line; this is all that shows while
// the verdict is given, and all that is printed for an empty roster.
QStringList heading()
{
    return {QStringLiteral("Player        Right         Wrong         Banked        Link Strength"), kRule,
            QString()};
}

} // namespace

class VerdictTest : public QObject {
    Q_OBJECT
private slots:
    void stopEndsTheRoundAndPrintsTheTableAfterTheVerdict();
    void searchesAreStrictWithSentinels_data();
    void searchesAreStrictWithSentinels();
    void searchesUseStrengthsAsTheyStand();
    void emptyRosterNamesNobody();
    void playerWithoutANameIsCalledNobody();
    void stopBetweenRoundsRepeatsTheVerdict();
};

void VerdictTest::stopEndsTheRoundAndPrintsTheTableAfterTheVerdict()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    MainControls& ui = show.ui();
    show.state().statsPanelShown = true;
    StartRound(show.ctx());
    ShowState& state = show.state();
    // Slot 0 of each array is unused; players are 1 to 3.
    state.rightScore = {0, 3, 1, 0};
    state.wrongScore = {0, -1, 0, -2};
    // Banked amounts print scaled by 1000, so 0.45 becomes "£ 450" and 0.05 becomes "£ 50".
    state.bankedAmount = {0, 0.45f, 0.05f, 0};
    state.strength = {0, 2.45f, 1.05f, -2};
    show.messages().clear();
    // The probe records the panel's text when the message is shown, so shown[0].screen proves the
    // rows came after the verdict.
    show.messages().setScreenProbe([&] { return ui.picresult->text(); });
    ui.cmdstop->click();

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    // Lou has the lowest strength, -2, and is named; Dee, at 2.45, is the strongest.
    QCOMPARE(shown[0].text, verdict("Lou"));
    QCOMPARE(shown[0].title, QStringLiteral("Quandrel"));
    QCOMPARE(shown[0].icon, MessageIcon::None);
    QCOMPARE(shown[0].screen, heading().join(u'\n'));

    const QList<PanelLine>& lines = ui.picresult->lines();
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].items, (QStringList{"Player", "Right", "Wrong", "Banked", "Link Strength"}));
    QCOMPARE(lines[1].items, QStringList{kRule});
    QVERIFY(lines[2].items.isEmpty());
    QCOMPARE(lines[3].items, (QStringList{"Dee", " 3 ", "-1 ", "£ 450", " 2.45 "}));
    QCOMPARE(lines[4].items, (QStringList{"Raj", " 1 ", " 0 ", "£ 50", " 1.05 "}));
    QCOMPARE(lines[5].items, (QStringList{"Lou", " 0 ", "-2 ", "£ 0", "-2 "}));
    QCOMPARE(lines[5].zones, (QList<int>{0, 1, 2, 3, 4}));

    QCOMPARE(state.lowestPlayer, qint16(3));
    QCOMPARE(state.strongestPlayer, qint16(1));
    QCOMPARE(state.strongestName, QStringLiteral("Dee"));
    // After the searches, slot 0 holds -999.
    QCOMPARE(state.strength[0], -999.0f);

    // The roster view, the clock off, the statistics panel hidden but still wanted.
    QVERIFY(!ui.picresult->isHidden());
    QVERIFY(ui.right->isHidden());
    QVERIFY(ui.piclevel->isHidden());
    QVERIFY(ui.picOngoing->isHidden());
    QVERIFY(state.statsPanelShown);
    QVERIFY(ui.cmdStart->isEnabled());
    QVERIFY(ui.cmdstop->isEnabled());
    QVERIFY(!ui.Timer1->isActive());
    QCOMPARE(ui.txttime->text(), QStringLiteral("0"));
}

void VerdictTest::searchesAreStrictWithSentinels_data()
{
    QTest::addColumn<QList<float>>("strengths");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("strongest");
    // Comparisons are strict, so on a tie the earlier player keeps the place; a strength of 999 or
    // more is never lowest and -999 or less is never strongest, and a search that finds no one
    // gives 0, named "nobody".
    QTest::newRow("no answers: player 1 both") << QList<float>{0, 0, 0} << 1 << 1;
    QTest::newRow("lowest shared: earlier named") << QList<float>{1, -1, -1} << 2 << 1;
    QTest::newRow("highest shared: earlier chosen") << QList<float>{-1, 2, 2} << 1 << 2;
    QTest::newRow("single player both") << QList<float>{0.5f} << 1 << 1;
    // The two floats differ in their last bit, so Raj at 1.0 is lowest and Dee is strongest.
    QTest::newRow("differ in the last digit") << QList<float>{1.0000001f, 1.0f} << 2 << 1;
    QTest::newRow("999 and above never lowest") << QList<float>{999, 1000} << 0 << 2;
    QTest::newRow("-999 and below never strongest") << QList<float>{-999, -1000} << 2 << 0;
}

void VerdictTest::searchesAreStrictWithSentinels()
{
    QFETCH(QList<float>, strengths);
    QFETCH(int, lowest);
    QFETCH(int, strongest);
    QStringList names = {"Dee", "Raj", "Lou"};
    // The roster is cut to as many names as the row has strengths.
    ShowFixture show(CrLfLines(names.mid(0, strengths.size())));
    ShowState& state = show.state();
    for (qsizetype i = 0; i < strengths.size(); ++i)
        state.strength[i + 1] = strengths[i];
    StopRound(show.ctx());

    QCOMPARE(state.lowestPlayer, qint16(lowest));
    QCOMPARE(state.strongestPlayer, qint16(strongest));
    QCOMPARE(show.messages().messageTexts(),
             QStringList{verdict(lowest == 0 ? QStringLiteral("nobody") : names[lowest - 1])});
    QCOMPARE(state.strongestName, strongest == 0 ? QStringLiteral("nobody") : names[strongest - 1]);
}

void VerdictTest::searchesUseStrengthsAsTheyStand()
{
    // The searches compare the strengths held when Stop begins; the table
    // prints them recomputed from the counts.
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    ShowState& state = show.state();
    state.rightScore[1] = 2;
    state.strength = {0, -1, 1};
    // The searches use the stale -1 and 1, so Dee is lowest and Raj strongest, while the table
    // recomputes Dee's strength as 2 from two right answers and Raj's as 0.
    StopRound(show.ctx());
    QCOMPARE(state.lowestPlayer, qint16(1));
    QCOMPARE(state.strongestPlayer, qint16(2));
    QCOMPARE(state.strength[1], 2.0f);
    QCOMPARE(state.strength[2], 0.0f);
    QCOMPARE(show.ui().picresult->lines().at(3).items.last(), QStringLiteral(" 2 "));
}

void VerdictTest::emptyRosterNamesNobody()
{
    ShowFixture show(CrLfLines({}));
    // With no players only the heading is printed, and slot 0's name becomes "nobody".
    StopRound(show.ctx());
    QCOMPARE(show.messages().messageTexts(), QStringList{verdict("nobody")});
    QCOMPARE(show.ui().picresult->lineTexts(), heading());
    QCOMPARE(show.state().lowestPlayer, qint16(0));
    QCOMPARE(show.state().strongestPlayer, qint16(0));
    QCOMPARE(show.state().playerName[0], QStringLiteral("nobody"));
    QCOMPARE(show.state().strongestName, QStringLiteral("nobody"));
}

void VerdictTest::playerWithoutANameIsCalledNobody()
{
    ShowFixture show(CrLfLines({"Dee", "", "Lou"}));
    ShowState& state = show.state();
    state.strength = {0, 1, -1, 2};
    StopRound(show.ctx());
    QCOMPARE(show.messages().messageTexts(), QStringList{verdict("nobody")});
    QCOMPARE(state.playerName[2], QStringLiteral("nobody"));
    QCOMPARE(show.ui().picresult->lines().at(4).items.first(), QStringLiteral("nobody"));
    // The name is replaced only in memory; the roster file's bytes stay as they were.
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "", "Lou"}));
}

void VerdictTest::stopBetweenRoundsRepeatsTheVerdict()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    StartRound(show.ctx());
    ShowState& state = show.state();
    state.rightScore = {0, 1, 0, 2};
    state.wrongScore = {0, 0, -1, 0};
    state.strength = {0, 1, -1, 2};
    show.ui().txttime->setText(QStringLiteral("95"));
    StopRound(show.ctx());
    const QString table = show.ui().picresult->text();
    show.ui().txttime->setText(QStringLiteral("120"));
    // Stopping again without a new Start gives the same verdict, leaves the table as it was, and
    // sets the clock to 0 again.
    StopRound(show.ctx());

    const QStringList texts = show.messages().messageTexts();
    QCOMPARE(texts.mid(texts.size() - 2), (QStringList{verdict("Raj"), verdict("Raj")}));
    QCOMPARE(show.ui().picresult->text(), table);
    QCOMPARE(state.strongestPlayer, qint16(3));
    QCOMPARE(show.ui().txttime->text(), QStringLiteral("0"));
}

QTEST_MAIN(VerdictTest)
#include "test_verdict.moc"
