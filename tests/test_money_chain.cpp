// The money chain and the turn: the chain panel line by line, the marker level
// with the value it names, and where the turn goes next.
#include "round/NextTurn.h"
#include "state/ShowState.h"
#include "support/ShowFixture.h"
#include "controls/PanelFont.h"
#include "controls/TextPanel.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

namespace {

// The chain panel written as "1000 - 800 ... *20": one word per line, "-" for an
// empty line, "*" before a value printed in bold.
QStringList chainWords(const TextPanel& panel)
{
    QStringList words;
    for (const PanelLine& line : panel.lines()) {
        const QString text = line.text();
        // Lines that carry a value start with " £ ", three characters, so mid(3) keeps just the
        // value. An empty line becomes "-" so that blank rows still count in the joined string.
        QString word = text.isEmpty() ? QStringLiteral("-") : text.mid(3);
        // A non-empty line without that prefix is kept whole behind "?", so an unexpected line
        // makes the comparison fail visibly and keeps all its characters.
        if (!text.isEmpty() && !text.startsWith(QStringLiteral(" £ ")))
            word = QStringLiteral("?") + text;
        words.append(line.bold ? u'*' + word : word);
    }
    return words;
}

// Returns the index of the first marker-panel line that reads exactly "<<", or -1 when no line
// does. Tests compare this index with the chain row that the marker should stand beside.
int markerLine(const TextPanel& panel)
{
    for (qsizetype i = 0; i < panel.lines().size(); ++i)
        if (panel.lines()[i].text() == QStringLiteral("<<"))
            return int(i);
    return -1;
}

// Where a printed line stands on the window: the panel's inside top plus the line's top.
int paintedTop(const TextPanel& panel, const PanelLine& line)
{
    // contentsRect leaves out the frame, and mapTo brings both panels into the window's
    // coordinates. This lets lines from two different widgets be compared by height on screen.
    return panel.mapTo(panel.window(), panel.contentsRect().topLeft()).y() + line.top;
}

int paintedAscent(const PanelLine& line)
{
    // Uses the ascent of the font the line is printed in, with its own point size and boldness.
    // With equal tops, equal ascents mean the baselines match.
    return QFontMetrics(PanelFont(line.pointSize, line.bold)).ascent();
}

} // namespace

// Qt Test runs each private slot as a test. A slot named X_data adds the rows that X reads with
// QFETCH.
class MoneyChainTest : public QObject {
    Q_OBJECT
private slots:
    void chainPanelAtLevel_data();
    void chainPanelAtLevel();
    void markerStandsLevelWithItsValue();
    void markerPanelHangsLinksAndEndsAtFourteenPoints();
    void turnAdvances_data();
    void turnAdvances();
    void levelOutsideTheChainReadsNothingOutside_data();
    void levelOutsideTheChainReadsNothingOutside();
};

void MoneyChainTest::chainPanelAtLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("chain");
    QTest::addColumn<int>("marker");
    // At level 0 nothing is bold, each value has a blank line after it, and the marker's row 16 is
    // "20". Reached values turn bold and give up their blanks to the top. At level 3 the marker's
    // row 10 prints 200, which is chainValue[level + 1].
    QTest::newRow("level 0") << 0 << "1000 - 800 - 600 - 450 - 300 - 200 - 100 - 50 - 20 -" << 16;
    QTest::newRow("level 1") << 1 << "1000 - 800 - 600 - 450 - 300 - 200 - 100 - 50 - *20" << 14;
    QTest::newRow("level 3") << 3 << "1000 - 800 - 600 - 450 - 300 - 200 - - - *100 *50 *20" << 10;
    QTest::newRow("level 8") << 8 << "1000 - - - - - - - - *800 *600 *450 *300 *200 *100 *50 *20" << 0;
}

void MoneyChainTest::chainPanelAtLevel()
{
    QFETCH(int, level);
    QFETCH(QString, chain);
    QFETCH(int, marker);
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.state().chainLevel = qint16(level);
    for (int call = 0; call < 2; ++call) {
        // Two calls in a row draw the same panels.
        NextTurn(show.ctx());
        QCOMPARE(chainWords(*show.ui().picbox).join(u' '), chain);
        QCOMPARE(markerLine(*show.ui().piclevel), marker);
    }
    // Checks one line exactly, including the leading blank and the pound sign, which chainWords
    // strips away.
    QCOMPARE(show.ui().picbox->lines().first().text(), QStringLiteral(" £ 1000"));
    // The ladder runs from index 1 (20) to index 9 (1000), with 0 in slots 0 and 10. The eleven
    // initialisers need kChainSlots to be at least 11.
    const std::array<qint16, kChainSlots> values = {0, 20, 50, 100, 200, 300, 450, 600, 800, 1000, 0};
    QCOMPARE(show.state().chainValue, values);
}

void MoneyChainTest::markerStandsLevelWithItsValue()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    const TextPanel& chain = *show.ui().picbox;
    const TextPanel& marker = *show.ui().piclevel;
    // Both panels start level in the layout, so any difference in line tops comes from how they
    // are printed.
    QCOMPARE(marker.geometry().top(), chain.geometry().top());
    // The first call prints at the marker panel's size from the layout, later
    // ones at 14 points: both must stand level.
    for (int pass = 0; pass < 2; ++pass) {
        for (int level = 0; level <= 8; ++level) {
            show.state().chainLevel = qint16(level);
            NextTurn(show.ctx());
            const PanelLine& arrow = marker.lines().at(markerLine(marker));
            // The marker names the value one above the level: 20 at level 0 and 1000 at level 8.
            const QString named = QStringLiteral(" £ ") + QString::number(show.state().chainValue[level + 1]);
            const PanelLine* value = nullptr;
            for (const PanelLine& line : chain.lines())
                if (line.text() == named)
                    value = &line;
            QVERIFY2(value, qPrintable(named));
            const QByteArray where = QStringLiteral("level %1, pass %2").arg(level).arg(pass).toUtf8();
            // Equal window tops, heights and ascents together put the arrow and its value on one
            // baseline. Tops alone would still pass if the two fonts differed.
            QVERIFY2(paintedTop(marker, arrow) == paintedTop(chain, *value), where);
            QVERIFY2(arrow.height == value->height, where);
            QVERIFY2(paintedAscent(arrow) == paintedAscent(*value), where);
        }
    }
}

void MoneyChainTest::markerPanelHangsLinksAndEndsAtFourteenPoints()
{
    ShowFixture show(CrLfLines({"Dee"}));
    const TextPanel& marker = *show.ui().piclevel;
    // Read before the first NextTurn, because that call prints at this size and then switches the
    // panel to 14 points.
    const double layoutPoints = marker.fontSize();
    NextTurn(show.ctx());
    QCOMPARE(marker.lines().first().pointSize, layoutPoints);
    QCOMPARE(marker.fontSize(), 14.0);
    // The second call is the first one that prints at 14 points from the start.
    NextTurn(show.ctx());

    const QList<PanelLine>& lines = marker.lines();
    // Sixteen empty lines, then the marker line, then forty chain links that alternate "  &" and "
    // o" at 6 points.
    QCOMPARE(lines.size(), 16 + 1 + 40);
    for (int i = 0; i < 16; ++i) {
        QVERIFY(lines[i].items.isEmpty());
        QCOMPARE(lines[i].pointSize, 14.0);
    }
    QCOMPARE(lines[16].pointSize, 14.0);
    for (int i = 0; i < 40; ++i) {
        const PanelLine& link = lines[17 + i];
        QCOMPARE(link.text(), QString(i % 2 == 0 ? "  &" : "  o"));
        QCOMPARE(link.pointSize, 6.0);
    }
    QCOMPARE(marker.fontSize(), 14.0);
}

void MoneyChainTest::turnAdvances_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("next");
    // Rows expect current + 1 only when it stays within 1..count and count is 20 at most. Every
    // other row expects 1, even when there are no players.
    QTest::newRow("from 0 to the first") << 3 << 0 << 1;
    QTest::newRow("to the next") << 3 << 1 << 2;
    QTest::newRow("last wraps") << 3 << 3 << 1;
    QTest::newRow("roster shrank below the turn") << 3 << 5 << 1;
    QTest::newRow("no players") << 0 << 0 << 1;
    QTest::newRow("no players, turn set") << 0 << 2 << 1;
    QTest::newRow("negative turn") << 3 << -4 << 1;
    // 32767 is the qint16 maximum, and the row expects 1 rather than a wrapped negative turn.
    QTest::newRow("top of the 16-bit range") << 3 << 32767 << 1;
    QTest::newRow("count above the arrays") << 25 << 20 << 1;
    QTest::newRow("full roster") << 20 << 19 << 20;
}

void MoneyChainTest::turnAdvances()
{
    QFETCH(int, count);
    QFETCH(int, current);
    QFETCH(int, next);
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    // Names fill positions 4 to 20, so the shown name can be checked for every expected turn, up
    // to 20 in the full-roster row.
    for (int i = 4; i <= 20; ++i)
        show.state().playerName[i] = QStringLiteral("P%1").arg(i);
    show.state().playerCount = qint16(count);
    show.state().currentPlayer = qint16(current);
    NextTurn(show.ctx());
    QCOMPARE(show.state().currentPlayer, qint16(next));
    // Text1 must show the name stored at the new turn's position.
    QCOMPARE(show.ui().Text1->text(), show.state().playerName[next]);
}

void MoneyChainTest::levelOutsideTheChainReadsNothingOutside_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("chain");
    // A level of 9 or more prints every value as reached, with all eight blanks at the top. A
    // negative level prints the same panel as level 0.
    const QString allReached = QStringLiteral("- - - - - - - - *1000 *800 *600 *450 *300 *200 *100 *50 *20");
    const QString noneReached = QStringLiteral("1000 - 800 - 600 - 450 - 300 - 200 - 100 - 50 - 20 -");
    QTest::newRow("9") << 9 << allReached;
    QTest::newRow("10") << 10 << allReached;
    QTest::newRow("21") << 21 << allReached;
    QTest::newRow("32767") << 32767 << allReached;
    QTest::newRow("-1") << -1 << noneReached;
    QTest::newRow("-32768") << -32768 << noneReached;
}

void MoneyChainTest::levelOutsideTheChainReadsNothingOutside()
{
    QFETCH(int, level);
    QFETCH(QString, chain);
    ShowFixture show(CrLfLines({"Dee"}));
    show.state().chainLevel = qint16(level);
    NextTurn(show.ctx());
    QCOMPARE(chainWords(*show.ui().picbox).join(u' '), chain);
    const int marker = markerLine(*show.ui().piclevel);
    // The marker goes to the top row for high levels and to row 16, the level-0 row, for negative
    // ones.
    QCOMPARE(marker, level < 0 ? 16 : 0);
    // NextTurn leaves the stored level as it was, in range or not.
    QCOMPARE(show.state().chainLevel, qint16(level));
}

QTEST_MAIN(MoneyChainTest)
#include "test_money_chain.moc"
