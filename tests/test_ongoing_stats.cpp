// Link strength and the ongoing statistics table: heading, rows in roster
// order, the float sum and the banked money's text.
#include "state/ShowState.h"
#include "stats/OngoingStats.h"
#include "stats/StatisticsTable.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QTest>

namespace {

// The rule printed under the heading is 65 underscores.
const QString kRule = QString(65, u'_');

// Sets one position's figures. The banked amount is in thousands, so 0.45 prints as £ 450.
void setFigures(ShowState& state, int position, float right, float wrong, float banked)
{
    state.rightScore[position] = right;
    state.wrongScore[position] = wrong;
    state.bankedAmount[position] = banked;
}

} // namespace

class OngoingStatsTest : public QObject {
    Q_OBJECT
private slots:
    void tableHasHeadingAndOneRowPerPlayer();
    void rowsRecomputeStrength_data();
    void rowsRecomputeStrength();
    void strengthIsAFloatSumInOrder();
    void bankedText_data();
    void bankedText();
    void onlyPositionsOfTheRosterArePrinted_data();
    void onlyPositionsOfTheRosterArePrinted();
};

void OngoingStatsTest::tableHasHeadingAndOneRowPerPlayer()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    ShowState& state = show.state();
    setFigures(state, 1, 3, -1, 0.45f);
    setFigures(state, 3, 1, -3, 0);
    ShowOngoingStats(show.ctx());

    const TextPanel& panel = *show.ui().picOngoing;
    const QList<PanelLine>& lines = panel.lines();
    // Six lines: the heading, the rule, a blank line, then one row for each of the three players
    // in roster order.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0].items, (QStringList{"Player", "Right", "Wrong", "Banked", "Strength"}));
    QCOMPARE(lines[0].zones, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(lines[1].items, QStringList{kRule});
    QVERIFY(lines[2].items.isEmpty());
    // Right and wrong carry a blank where a minus would go, plus a trailing blank. Banked 0.45
    // prints as £ 450, and strength 3 + -1 + 0.45 prints as 2.45.
    QCOMPARE(lines[3].items, (QStringList{"Dee", " 3 ", "-1 ", "£ 450", " 2.45 "}));
    QCOMPARE(lines[3].zones, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(lines[4].items, (QStringList{"Raj", " 0 ", " 0 ", "£ 0", " 0 "}));
    QCOMPARE(lines[5].items, (QStringList{"Lou", " 1 ", "-3 ", "£ 0", "-2 "}));
    // The strength shown is also stored back into the state for each position.
    QCOMPARE(state.strength[1], 3.0f + -1.0f + 0.45f);
    QCOMPARE(state.strength[3], -2.0f);

    // Printed again from the top, not below.
    ShowOngoingStats(show.ctx());
    QCOMPARE(panel.lines().size(), 6);
}

void OngoingStatsTest::rowsRecomputeStrength_data()
{
    QTest::addColumn<float>("right");
    QTest::addColumn<float>("wrong");
    QTest::addColumn<float>("banked");
    QTest::addColumn<QString>("bankedText");
    QTest::addColumn<QString>("strength");
    QTest::newRow("no answers") << 0.f << 0.f << 0.f << "£ 0" << " 0 ";
    QTest::newRow("top of the chain: right and 1000") << 9.f << 0.f << 1.f << "£ 1000" << " 10 ";
    QTest::newRow("one right, three wrong") << 1.f << -3.f << 0.f << "£ 0" << "-2 ";
    QTest::newRow("banked 50") << 0.f << 0.f << 0.05f << "£ 50" << " 0.05 ";
    // 0.02f is widened and added to 0.45 in double, then narrowed back to float. It prints as £
    // 470, and strength 2 + -1 + 0.47 prints as 1.47.
    QTest::newRow("banked 20 and 450") << 2.f << -1.f << float(double(0.02f) + 0.45) << "£ 470" << " 1.47 ";
}

void OngoingStatsTest::rowsRecomputeStrength()
{
    QFETCH(float, right);
    QFETCH(float, wrong);
    QFETCH(float, banked);
    QFETCH(QString, bankedText);
    QFETCH(QString, strength);
    ShowFixture show(CrLfLines({"Dee"}));
    setFigures(show.state(), 1, right, wrong, banked);
    show.state().strength[1] = 99; // stale: recomputed before the row
    ShowOngoingStats(show.ctx());
    // Row 3 is the first player's row, after the heading, the rule and the blank line.
    const PanelLine& row = show.ui().picOngoing->lines().at(3);
    QCOMPARE(row.items.at(3), bankedText);
    QCOMPARE(row.items.at(4), strength);
}

void OngoingStatsTest::strengthIsAFloatSumInOrder()
{
    // Right plus wrong first, then banked, each sum kept as a float: added the
    // other way round, the 0.3 would be lost in the large sum.
    ShowState state;
    setFigures(state, 1, 16777216.0f, -16777215.0f, 0.3f);
    // 16777216 is 2^24, the point past which floats stop holding every integer. Right plus wrong
    // is exactly 1, and adding 0.3 then gives 1.3.
    QCOMPARE(LinkStrength(state, 1), 1.3f);
    // Float spacing near 16777215 is 1, so -16777215 + 0.3 rounds back to -16777215 and the total
    // comes out as exactly 1.
    QCOMPARE(16777216.0f + (-16777215.0f + 0.3f), 1.0f);
}

void OngoingStatsTest::bankedText_data()
{
    QTest::addColumn<float>("thousands");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0.0f << "£ 0";
    QTest::newRow("50 as 0.05") << 0.05f << "£ 50";
    QTest::newRow("450") << 0.45f << "£ 450";
    // 0.8f is widened and 1 is added in double before narrowing back to float. Times 1000, this
    // must print as 1800.
    QTest::newRow("1800 from 0.8 + 1") << float(double(0.8f) + 1.0) << "£ 1800";
    QTest::newRow("seven digits") << 1234.567f << "£ 1234567";
    // 12345.678 thousand is 12345678, which has eight digits, so the text switches to E notation.
    QTest::newRow("beyond seven digits") << 12345.678f << "£ 1.234568E+07";
}

void OngoingStatsTest::bankedText()
{
    QFETCH(float, thousands);
    QFETCH(QString, text);
    QCOMPARE(BankedText(thousands), text);
}

void OngoingStatsTest::onlyPositionsOfTheRosterArePrinted_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    // Rows are printed only for positions 1 through count, with at most 20. A count of zero or
    // below prints just the three heading lines.
    QTest::newRow("no players") << 0 << 0;
    QTest::newRow("two of three") << 2 << 2;
    QTest::newRow("count above the arrays") << 25 << 20;
    QTest::newRow("negative count") << -1 << 0;
}

void OngoingStatsTest::onlyPositionsOfTheRosterArePrinted()
{
    QFETCH(int, count);
    QFETCH(int, rows);
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    ShowState& state = show.state();
    for (int i = 0; i <= 20; ++i) {
        // Every position gets right 1 and a planted strength of 7, so a recomputed strength of 1
        // stands apart from any that was left alone.
        setFigures(state, i, 1, 0, 0);
        state.strength[i] = 7;
    }
    state.playerCount = qint16(count);
    ShowOngoingStats(show.ctx());

    QCOMPARE(show.ui().picOngoing->lines().size(), 3 + rows);
    QCOMPARE(show.ui().picOngoing->lines().at(1).text(), kRule);
    // Position 0 and the positions above the roster keep their strength.
    for (int i = 0; i <= 20; ++i)
        QCOMPARE(state.strength[i], (i >= 1 && i <= rows) ? 1.0f : 7.0f);
}

QTEST_MAIN(OngoingStatsTest)
#include "test_ongoing_stats.moc"
