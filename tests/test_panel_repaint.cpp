// A reprinted panel repaints only the lines that changed: whatever was cleared
// and printed again within one event, what is on screen afterwards is exactly
// what the panel holds.
#include "support/PanelWindow.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

using Lines = PanelLines;

// The panel as the screen shows it now, and as it would be drawn afresh.
QImage onScreen(TextPanel& panel)
{
    // Maps the panel's top-left corner into its window's coordinates and grabs that rectangle from
    // the screen itself, so the image holds whatever earlier partial repaints left behind; both
    // images are converted to RGB32 so the comparison sees only pixels, not formats.
    const QRect where(panel.mapTo(panel.window(), QPoint(0, 0)), panel.size());
    return panel.window()->screen()->grabWindow(panel.window()->winId(), where.x(), where.y(), where.width(),
                                                where.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// Renders the widget anew off screen, which gives the picture a full paint would give now,
// whatever is on screen.
QImage drawnAfresh(TextPanel& panel)
{
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows of different shapes (a header, an empty line, negative and single-cell rows) let each data
// row differ from this table in one cell, in count or in position.
const Lines kTable = {{"Player", "Right", "Wrong"}, {"Dee", PanelItem::Number(1), PanelItem::Number(0)},
                      {}, {"Raj", PanelItem::Number(2), PanelItem::Number(-1)}, {"Lou"}};

} // namespace

class PanelRepaintTest : public QObject {
    Q_OBJECT
private slots:
    void screenShowsWhatThePanelHolds_data();
    void screenShowsWhatThePanelHolds();
};

void PanelRepaintTest::screenShowsWhatThePanelHolds_data()
{
    QTest::addColumn<Lines>("reprinted");
    QTest::addColumn<bool>("clearedTwice");
    QTest::addColumn<bool>("boldAfter");

    // Each row gives the lines printed after the clear; every row starts from kTable on screen.
    QTest::newRow("same lines") << kTable << false << false;
    QTest::newRow("one figure changed") << Lines{kTable[0], kTable[1], {}, {"Raj", PanelItem::Number(3), PanelItem::Number(-1)}, {"Lou"}}
                                        << false << false;
    QTest::newRow("fewer lines") << Lines{kTable[0], kTable[1]} << false << false;
    QTest::newRow("nothing printed") << Lines{} << false << false;
    QTest::newRow("more lines") << Lines{kTable[0], kTable[1], {}, kTable[3], kTable[4], {"Kim"}, {"Ann"}} << false << false;
    QTest::newRow("lines moved down") << Lines{{}, kTable[0], kTable[1], {}, kTable[3]} << false << false;
    QTest::newRow("same text in bold") << kTable << false << true;
    // Runs with a different table printed and cleared in between, so the final repaint must be
    // measured against kTable on screen, not against that passing content.
    QTest::newRow("cleared twice") << Lines{kTable[1], kTable[0]} << true << false;
}

void PanelRepaintTest::screenShowsWhatThePanelHolds()
{
    QFETCH(Lines, reprinted);
    QFETCH(bool, clearedTwice);
    QFETCH(bool, boldAfter);

    PanelWindow window;
    QVERIFY(window.waitUntilExposed());
    TextPanel* panel = &window.panel();
    PrintLines(*panel, kTable);
    QVERIFY(SettlePaints());
    // The starting picture must already match, or a later mismatch could not be blamed on the
    // reprint.
    QCOMPARE(onScreen(*panel), drawnAfresh(*panel));

    // One event: cleared and printed again.
    panel->ClearPanel();
    if (clearedTwice) {
        PrintLines(*panel, {{"Zed"}, {"Yan", PanelItem::Number(9)}});
        panel->ClearPanel();
    }
    // Called in every row, so only the bold row changes how the lines look; it checks that lines
    // with unchanged text but a changed look are repainted too.
    panel->SetPanelFont(std::nullopt, boldAfter);
    PrintLines(*panel, reprinted);
    QVERIFY(SettlePaints());

    // Empty lines count as lines: "lines moved down" prints five, two of them empty.
    QCOMPARE(panel->lines().size(), reprinted.size());
    QCOMPARE(onScreen(*panel), drawnAfresh(*panel));
}

QTEST_MAIN(PanelRepaintTest)
#include "test_panel_repaint.moc"
