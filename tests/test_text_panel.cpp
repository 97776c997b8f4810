// Text panels: print zones, number items, fonts, empty lines, and what screen
// readers are given.
#include "controls/PanelFont.h"
#include "controls/TextPanel.h"
#include "controls/TextPanelAccessible.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>

// Qt Test runs each private slot below as a test function in declaration order, after
// initTestCase.
class TextPanelTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void itemsStandInPrintZones();
    void longItemPushesRestOfRow();
    void numbersCarryBlanks_data();
    void numbersCarryBlanks();
    void linesStackWithTheirFont();
    void largeAndFourteenPointLinesShareHeight();
    void clearStartsAtTop();
    void screenReadersGetPrintedLines();
};

void TextPanelTest::initTestCase()
{
    // Runs once before every test, so that screenReadersGetPrintedLines gets the panel's own
    // accessible interface, one with a text interface, from QAccessible::queryAccessibleInterface.
    TextPanelAccessible::installFactory();
}

void TextPanelTest::itemsStandInPrintZones()
{
    TextPanel panel;
    panel.PrintLine({"Player", "Right", "Wrong", "Banked", "Strength"});
    const PanelLine& line = panel.lines().first();
    // The zone width is read off the second item's left edge, and every later item must start at a
    // whole multiple of it.
    const int zone = line.lefts[1];
    // The zone must be wider than "Player" in the panel's own font, or the first item would spill
    // into the next zone.
    QVERIFY(zone > QFontMetrics(PanelFont(panel.fontSize())).horizontalAdvance(QStringLiteral("Player")));
    QCOMPARE(line.zones, (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(line.lefts, (QList<int>{0, zone, 2 * zone, 3 * zone, 4 * zone}));
    // Five zones of the round-end table fit the roster panel's inside.
    const int inside = 5175 / 15 - 4;
    QVERIFY(4 * zone + QFontMetrics(PanelFont(panel.fontSize())).horizontalAdvance(QStringLiteral("Link Strength"))
            <= inside);
    // In text form a zone is 14 characters: "Player" (6) plus 8 blanks puts "Right" at column 14,
    // and "Right" (5) plus 9 blanks puts "Wrong" at column 28.
    QCOMPARE(line.text(), QStringLiteral("Player        Right         Wrong         Banked        Strength"));
}

void TextPanelTest::longItemPushesRestOfRow()
{
    TextPanel panel;
    panel.PrintLine({"Bartholomew-Fitzgerald", PanelItem::Number(3), PanelItem::Number(-1)});
    const PanelLine& line = panel.lines().first();
    // The 22-character name fills zones 0 and 1, so each later item moves one zone along instead
    // of overlapping it.
    QCOMPARE(line.zones, (QList<int>{0, 2, 3}));
    // " 3 " starts at column 28 (6 padding blanks plus its own leading blank) and "-1 " at column
    // 42.
    QCOMPARE(line.text(), QStringLiteral("Bartholomew-Fitzgerald       3            -1 "));
}

void TextPanelTest::numbersCarryBlanks_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("printed");
    // Zero and positive numbers get a leading blank where a minus would stand, every number gets a
    // trailing blank, and the fraction keeps its two decimals.
    QTest::newRow("positive") << 3.0f << " 3 ";
    QTest::newRow("zero") << 0.0f << " 0 ";
    QTest::newRow("negative") << -2.0f << "-2 ";
    QTest::newRow("fraction") << 2.45f << " 2.45 ";
}

void TextPanelTest::numbersCarryBlanks()
{
    QFETCH(float, value);
    QFETCH(QString, printed);
    QCOMPARE(PanelItem::Number(value).text, printed);
}

void TextPanelTest::linesStackWithTheirFont()
{
    TextPanel panel;
    panel.SetPanelFont(13.5, false);
    panel.PrintLine({" £ 1000"});
    panel.PrintLine();
    // std::nullopt keeps the 13.5-point size and only turns bold on; the single-argument call on
    // the next font change alters the size and leaves bold as it was.
    panel.SetPanelFont(std::nullopt, true);
    panel.PrintLine({" £ 20"});
    panel.SetPanelFont(6);
    panel.PrintLine({"  &"});

    const QList<PanelLine>& lines = panel.lines();
    QCOMPARE(lines.size(), 4);
    // A line printed with no items still takes height, which the stacking loop below relies on.
    QCOMPARE(lines[1].items, QStringList());
    QCOMPARE(lines[2].bold, true);
    QCOMPARE(lines[2].pointSize, 13.5);
    QCOMPARE(lines[3].pointSize, 6.0);
    QCOMPARE(lines[3].bold, true);
    // Each line's top is the previous line's top plus its height, so lines stack with no gap or
    // overlap.
    for (int i = 1; i < lines.size(); ++i)
        QCOMPARE(lines[i].top, lines[i - 1].top + lines[i - 1].height);
    QVERIFY(lines[3].height < lines[2].height);
}

void TextPanelTest::largeAndFourteenPointLinesShareHeight()
{
    // The chain panel prints at 13.5 points and the marker beside it at 14.
    TextPanel chain;
    TextPanel marker;
    chain.SetPanelFont(13.5, false);
    marker.SetPanelFont(14, false);
    // Seventeen lines, the last eight (i from 9 to 16) in bold.
    for (int i = 0; i < 17; ++i) {
        chain.SetPanelFont(std::nullopt, i > 8);
        chain.PrintLine({" £ 20"});
        marker.PrintLine();
    }
    // Equal last tops mean 17 lines of 13.5-point text, plain or bold, take exactly the height of
    // 17 empty 14-point lines.
    QCOMPARE(chain.lines().last().top, marker.lines().last().top);
    QCOMPARE(chain.lines().last().height, marker.lines().last().height);
}

void TextPanelTest::clearStartsAtTop()
{
    TextPanel panel;
    panel.PrintLine({"Dee"});
    panel.PrintLine({"Raj"});
    panel.ClearPanel();
    QVERIFY(panel.lines().isEmpty());
    panel.PrintLine({"Lou"});
    // Clearing also resets the next top, so the first line printed afterwards starts at 0 again.
    QCOMPARE(panel.lines().first().top, 0);
    QCOMPARE(panel.text(), QStringLiteral("Lou"));
}

void TextPanelTest::screenReadersGetPrintedLines()
{
    TextPanel panel;
    panel.setAccessibleName(QStringLiteral("roster panel"));
    panel.PrintLine({"  Dee"});
    panel.PrintLine();
    panel.PrintLine({"Raj", PanelItem::Number(1)});

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&panel);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("roster panel"));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text);
    // The accessible text is the printed lines joined by '\n': the empty line becomes two breaks
    // in a row, and "Raj" is padded to column 14 before " 1 ".
    const QString expected = QStringLiteral("  Dee\n\nRaj            1 ");
    QCOMPARE(text->characterCount(), expected.size());
    QCOMPARE(text->text(0, text->characterCount()), expected);
    // Offsets run from start up to but not including end, so 2 to 5 skips the two leading blanks
    // of "  Dee".
    QCOMPARE(text->text(2, 5), QStringLiteral("Dee"));
}

QTEST_MAIN(TextPanelTest)
#include "test_text_panel.moc"
