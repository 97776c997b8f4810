// What screen readers get of the text panels through the real window: read-only
// text whose text and value are the printed lines, each character where it is
// painted (scrolled lines too) and found again at that point, lines as the
// reader's line boundaries, bold as a text attribute, and the panel's reading
// in words: the marker's level and value, the chain values reached, the bank,
// the roster, each table row with its player and columns; in one short line
// as its description, said as the focus reaches it. And the text boxes beside
// them: their text, selection and characters as Qt gives them, their text
// attributes one run over the whole text.
#include "support/ShowFixture.h"
#include "controls/PanelReading.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTest>

namespace {

// Qt's accessible interface for the panel, the same one a screen reader queries.
QAccessibleInterface* readerOf(TextPanel* panel)
{
    return QAccessible::queryAccessibleInterface(panel);
}

} // namespace

class PanelAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void panelsAreReadOnlyTextWithTheirLines();
    void panelsSayInWordsWhatTheyShow();
    void aFocusedPanelSaysOneShortLine();
    void tableRowsAreReadWithPlayerAndColumns_data();
    void tableRowsAreReadWithPlayerAndColumns();
    void everyCharacterIsWhereItIsPainted();
    void scrolledLinesAreFoundWhereTheyStand();
    void linesAreTheReadersLines();
    void reachedValuesAreBold();
    void textBoxesAreReadWhole();
};

void PanelAccessibleTest::panelsAreReadOnlyTextWithTheirLines()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    MainControls& ui = show.ui();
    // One right answer after start leaves every panel holding lines.
    ui.cmdStart->click();
    ui.right->click();
    for (TextPanel* panel : {ui.picbox, ui.piclevel, ui.picBank, ui.picresult, ui.picOngoing}) {
        QAccessibleInterface* reader = readerOf(panel);
        QVERIFY(reader);
        // The role is editable text while the state says read-only, so readers treat the panel as
        // a text field that cannot be typed into.
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QVERIFY(reader->state().readOnly);
        QVERIFY(reader->state().multiLine);
        QVERIFY(reader->state().focusable);
        QCOMPARE(reader->text(QAccessible::Value), panel->text());
        QAccessibleTextInterface* text = reader->textInterface();
        QVERIFY(text);
        // The characters reached through the text interface make up exactly the panel's text.
        QCOMPARE(text->text(0, text->characterCount()), panel->text());
    }
    QCOMPARE(readerOf(ui.picbox)->text(QAccessible::Name), QStringLiteral("chain panel"));
    QCOMPARE(readerOf(ui.piclevel)->text(QAccessible::Name), QStringLiteral("marker panel"));
}

void PanelAccessibleTest::panelsSayInWordsWhatTheyShow()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    MainControls& ui = show.ui();
    // The panel's reading in words is its accessible description.
    auto words = [](TextPanel* panel) { return readerOf(panel)->text(QAccessible::Description); };
    QCOMPARE(words(ui.picresult), QStringLiteral("3 players: Dee, Raj, Lou"));
    // Before start the marker panel says nothing.
    QCOMPARE(words(ui.piclevel), QString());

    ui.cmdStart->click();
    QCOMPARE(words(ui.piclevel), QStringLiteral("level 1 of 9, £20"));
    QCOMPARE(words(ui.picbox), QStringLiteral("No value reached"));
    QCOMPARE(words(ui.picBank), QString());
    // Two right answers: the marker moves to level 3 and the chain lists both values reached.
    ui.right->click();
    ui.right->click();
    QCOMPARE(words(ui.piclevel), QStringLiteral("level 3 of 9, £100"));
    QCOMPARE(words(ui.picbox), QStringLiteral("Reached £20 and £50"));
    ui.right->click();
    QCOMPARE(words(ui.picbox), QStringLiteral("Reached £20, £50 and £100"));
    // Banking £100 sends the marker back to level 1.
    ui.cmdbank->click();
    QCOMPARE(words(ui.picBank), QStringLiteral("Bank £100"));
    QCOMPARE(words(ui.piclevel), QStringLiteral("level 1 of 9, £20"));
    // Eight right answers from level 1 reach level 9.
    for (int i = 0; i < 8; ++i)
        ui.right->click();
    QCOMPARE(words(ui.piclevel), QStringLiteral("level 9 of 9, £1000"));
    // A table in full, row by row; as the description, how many it holds.
    QCOMPARE(PanelReading(*ui.picOngoing),
             QStringLiteral("Dee: right 4, wrong 0, banked £100, strength 4.1. "
                            "Raj: right 4, wrong 0, banked £0, strength 4. "
                            "Lou: right 3, wrong 0, banked £0, strength 3"));
    QCOMPARE(words(ui.picOngoing), QStringLiteral("Table of 3 players"));
    // After a wrong answer and stop, the results panel holds the table, its column read as "link
    // strength".
    ui.wrong->click();
    ui.cmdstop->click();
    QVERIFY(PanelReading(*ui.picresult).startsWith(QStringLiteral("Dee: right 4, wrong 0, banked £100, link strength 4.1. ")));
    QCOMPARE(words(ui.picresult), QStringLiteral("Table of 3 players"));
}

// With 20 players the description stays one short line; the lines themselves
// stay the panel's text, to be read one at a time.
void PanelAccessibleTest::aFocusedPanelSaysOneShortLine()
{
    const QStringList names = TwentyNames();
    ShowFixture show(CrLfLines(names));
    show.show();
    MainControls& ui = show.ui();
    auto words = [](TextPanel* panel) { return readerOf(panel)->text(QAccessible::Description); };
    // With twenty names only the first three are named, then "17 more".
    QCOMPARE(words(ui.picresult),
             QStringLiteral("20 players: %1, %2, %3 and 17 more").arg(names[0], names[1], names[2]));
    // Shows the statistics panel, so picOngoing is filled once play starts.
    ui.ongoingstats->trigger();
    ui.cmdStart->click();
    ui.right->click();
    QCOMPARE(words(ui.picOngoing), QStringLiteral("Table of 20 players"));
    QCOMPARE(readerOf(ui.picOngoing)->text(QAccessible::Name), QStringLiteral("statistics panel"));
    QCOMPARE(readerOf(ui.picOngoing)->text(QAccessible::Value), ui.picOngoing->text());
    // Every one of the 20 players has a row in the full reading.
    QCOMPARE(PanelReading(*ui.picOngoing).count(QStringLiteral(": right ")), 20);
    ui.cmdstop->click();
    QCOMPARE(words(ui.picresult), QStringLiteral("Table of 20 players"));
}

void PanelAccessibleTest::tableRowsAreReadWithPlayerAndColumns_data()
{
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("words");
    const QStringList header = {"Player", "Right", "Wrong", "Banked", "Strength"};
    // Cells are padded as painted; the reading drops the spaces, joins "£ 0" into "£0" and labels
    // each cell with its column.
    QTest::newRow("nothing yet") << QStringList{"Dee", " 0 ", " 0 ", "£ 0", " 0 "}
                                 << "Dee: right 0, wrong 0, banked £0, strength 0";
    QTest::newRow("wrong answers count down") << QStringList{"Raj", " 1 ", "-3 ", "£ 0", "-2 "}
                                              << "Raj: right 1, wrong -3, banked £0, strength -2";
    QTest::newRow("banked money") << QStringList{"Lou", " 3 ", "-1 ", "£ 450", " 2.45 "}
                                  << "Lou: right 3, wrong -1, banked £450, strength 2.45";
    // An empty player cell is read as "no name".
    QTest::newRow("an empty name") << QStringList{"", " 0 ", " 0 ", "£ 0", " 0 "}
                                   << "no name: right 0, wrong 0, banked £0, strength 0";
}

void PanelAccessibleTest::tableRowsAreReadWithPlayerAndColumns()
{
    QFETCH(QStringList, row);
    QFETCH(QString, words);
    QCOMPARE(TableRowReading({"Player", "Right", "Wrong", "Banked", "Strength"}, row), words);
}

void PanelAccessibleTest::everyCharacterIsWhereItIsPainted()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    // A larger window so each panel's lines have room to be painted.
    show.window().resize(1000, 700);
    show.show();
    MainControls& ui = show.ui();
    ui.ongoingstats->trigger();
    ui.cmdStart->click();
    ui.right->click();
    for (TextPanel* panel : {ui.picOngoing, ui.picbox}) {
        QAccessibleTextInterface* text = readerOf(panel)->textInterface();
        // The panel's content area in screen coordinates, which characterRect and offsetAtPoint
        // both use.
        const QRect inside(panel->mapToGlobal(panel->contentsRect().topLeft()), panel->contentsRect().size());
        int previousRight = -1;
        int previousTop = -1;
        for (int offset = 0; offset < text->characterCount(); ++offset) {
            const QRect box = text->characterRect(offset);
            QVERIFY2(!box.isEmpty(), qPrintable(QStringLiteral("offset %1").arg(offset)));
            // Within a line the characters run left to right, without overlap.
            if (box.top() == previousTop)
                QVERIFY(box.left() >= previousRight);
            previousTop = box.top();
            previousRight = box.left() + box.width();
            // Newlines and characters painted outside the visible content are not hit-tested.
            if (text->text(offset, offset + 1) == QLatin1String("\n") || !inside.contains(box.center()))
                continue;
            QCOMPARE(text->offsetAtPoint(box.center()), offset);
        }
        // A point 5 pixels above and left of the content area finds no character.
        QCOMPARE(text->offsetAtPoint(inside.topLeft() - QPoint(5, 5)), -1);
    }
}

void PanelAccessibleTest::scrolledLinesAreFoundWhereTheyStand()
{
    ShowFixture show(CrLfLines(TwentyNames()));
    show.show();
    TextPanel* roster = show.ui().picresult;
    // Twenty names overflow the roster panel, so it can scroll.
    QVERIFY(roster->scrollBar()->maximum() > 0);
    QAccessibleTextInterface* text = readerOf(roster)->textInterface();
    // Offset of the text's last character.
    const int lastLine = text->characterCount() - 1;
    const QRect before = text->characterRect(lastLine);
    roster->setFocus();
    // End scrolls the panel to its bottom.
    QTest::keyClick(roster, Qt::Key_End);
    QVERIFY(roster->scrolledBy() > 0);
    const QRect after = text->characterRect(lastLine);
    // The box moves up by exactly the scrolled distance.
    QCOMPARE(after.top(), before.top() - roster->scrolledBy());
    QCOMPARE(text->offsetAtPoint(after.center()), lastLine);
    // The first line has gone above the top edge: nothing is there to find.
    const QRect first = text->characterRect(0);
    // The first character's box now lies above the panel's top edge, so no character is found at
    // its centre.
    QCOMPARE(text->offsetAtPoint(first.center()), -1);
}

void PanelAccessibleTest::linesAreTheReadersLines()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    QAccessibleTextInterface* text = readerOf(show.ui().picresult)->textInterface();
    int start = -1;
    int end = -1;
    // The text is "Dee\nRaj\nLou": offsets 0 to 3 are "Dee\n", 4 to 7 "Raj\n", 8 to 10 "Lou".
    // Offset 5 is in Raj's line; end 8 is one past it.
    QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("Raj\n"));
    QCOMPARE(start, 4);
    QCOMPARE(end, 8);
    QCOMPARE(text->textAtOffset(7, QAccessible::LineBoundary, &start, &end), QStringLiteral("Raj\n"));
    QCOMPARE(text->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("Dee\n"));
    QCOMPARE(start, 0);
    // The last line has no newline, so it ends at offset 11, the character count.
    QCOMPARE(text->textAfterOffset(5, QAccessible::LineBoundary, &start, &end), QStringLiteral("Lou"));
    QCOMPARE(start, 8);
    QCOMPARE(end, 11);
    // Nothing follows the last line and nothing comes before the first.
    QCOMPARE(text->textAfterOffset(9, QAccessible::LineBoundary, &start, &end), QString());
    QCOMPARE(text->textBeforeOffset(1, QAccessible::LineBoundary, &start, &end), QString());
    // The caret's line: the first.
    QCOMPARE(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), QStringLiteral("Dee\n"));
}

void PanelAccessibleTest::reachedValuesAreBold()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    show.ui().cmdStart->click();
    show.ui().right->click();
    show.ui().right->click();
    TextPanel* chain = show.ui().picbox;
    QAccessibleTextInterface* text = readerOf(chain)->textInterface();
    // Each line's start is the one before, plus its length and one for the newline.
    int lineStart = 0;
    int bold = 0;
    for (const PanelLine& line : chain->lines()) {
        int start = -1;
        int end = -1;
        const QString attributes = text->attributes(lineStart, &start, &end);
        // Attributes come as CSS-style text: weight 700 for bold lines, 400 for the others.
        QVERIFY(attributes.contains(line.bold ? QStringLiteral("font-weight:700") : QStringLiteral("font-weight:400")));
        QCOMPARE(start, lineStart);
        QVERIFY(end > start);
        bold += line.bold ? 1 : 0;
        lineStart += int(line.text().size()) + 1;
    }
    // Two right answers reached two values, so two lines are bold.
    QCOMPARE(bold, 2);
}

void PanelAccessibleTest::textBoxesAreReadWhole()
{
    ShowFixture show(CrLfLines({"Kim"}));
    show.show();
    MainControls& ui = show.ui();
    ui.cmdStart->click();
    // Stopping the timer keeps the countdown from changing the time box while it is read.
    ui.Timer1->stop();
    ui.txttime->setText(QStringLiteral("180"));
    for (QLineEdit* box : {ui.txttime, ui.Text1}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QCOMPARE(reader->text(QAccessible::Value), box->text());
        QVERIFY(reader->state().editable);
        QVERIFY(reader->editableTextInterface());
        QAccessibleTextInterface* text = reader->textInterface();
        const int count = int(box->text().size());
        QCOMPARE(text->characterCount(), count);
        QCOMPARE(text->text(0, count), box->text());
        // Every offset, including the one past the last character, lies in one run covering the
        // whole text.
        for (int offset = 0; offset <= count; ++offset) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, count);
        }
        // Tabbed into, the box selects all it holds.
        box->setFocus(Qt::TabFocusReason);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), box->text());
        QCOMPARE(text->selectionCount(), 1);
        // Each character stands right of the one before, where the box shows it.
        int previous = -1;
        for (int offset = 0; offset < count; ++offset) {
            const QRect place = text->characterRect(offset);
            QVERIFY(!place.isEmpty());
            // Each character's left edge must lie strictly right of the previous one's.
            QVERIFY(place.left() > previous);
            QCOMPARE(text->offsetAtPoint(place.center()), offset);
            previous = place.left();
        }
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.txttime)->text(QAccessible::Name), QStringLiteral("time box"));
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.Text1)->text(QAccessible::Name), QStringLiteral("player box"));
}

QTEST_MAIN(PanelAccessibleTest)
#include "test_panel_accessible.moc"
