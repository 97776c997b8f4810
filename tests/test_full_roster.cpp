// A full roster of twenty through the real window: the roster panel, the
// statistics panel and the round-end table get a scroll bar once their lines
// run past the bottom edge, every row can be scrolled to with the wheel or the
// keys, and what is printed, where the panel stands and what screen readers
// read stay as they were.
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Wide enough for the statistics panel, as the maximised window is.
void showWide(ShowFixture& show)
{
    show.window().resize(1000, 700);
    show.show();
}

void wheelDown(TextPanel& panel)
{
    const QPointF inside(panel.width() / 2.0, panel.height() / 2.0);
    QWheelEvent wheel(inside, panel.mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&panel, &wheel);
}

// The panel as the screen shows it, and as it would be drawn afresh.
QImage onScreen(TextPanel& panel)
{
    QCoreApplication::processEvents();
    const QPoint where = panel.mapTo(panel.window(), QPoint(0, 0));
    return panel.window()->screen()->grabWindow(panel.window()->winId(), where.x(), where.y(), panel.width(),
                                                panel.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage drawnAfresh(TextPanel& panel)
{
    return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when something is drawn in the band of rows between top and bottom,
// left of the scroll bar: a row's letters.
bool inkBetween(const QImage& image, int top, int bottom, int right)
{
    const QRgb ground = image.pixel(image.width() / 2, 3);
    for (int y = std::max(top, 2); y < std::min(bottom, image.height() - 2); ++y)
        for (int x = 3; x < right; ++x)
            if (image.pixel(x, y) != ground)
                return true;
    return false;
}

} // namespace

class FullRosterTest : public QObject {
    Q_OBJECT
private slots:
    void everyRowCanBeReached_data();
    void everyRowCanBeReached();
    void aRosterThatFitsHasNoScrollBar();
    void aTablePrintedAgainKeepsItsPlace();
};

void FullRosterTest::everyRowCanBeReached_data()
{
    QTest::addColumn<QString>("panelName");
    QTest::addColumn<QString>("lastRow"); // the beginning of the last line
    QTest::newRow("roster panel") << "picresult" << "Player20";
    QTest::newRow("statistics panel") << "picOngoing" << "Player20";
    QTest::newRow("round-end table") << "picresult" << "Player20";
}

void FullRosterTest::everyRowCanBeReached()
{
    QFETCH(QString, panelName);
    QFETCH(QString, lastRow);
    ShowFixture show(CrLfLines(TwentyNames()));
    showWide(show);
    MainControls& ui = show.ui();
    if (QByteArray(QTest::currentDataTag()) == "statistics panel") {
        ui.ongoingstats->trigger();
        ui.cmdStart->click();
        ui.right->click();
    } else if (QByteArray(QTest::currentDataTag()) == "round-end table") {
        ui.cmdStart->click();
        ui.cmdstop->click();
    }
    QCoreApplication::processEvents();
    TextPanel& panel = *show.window().findChild<TextPanel*>(panelName);
    QVERIFY(!panel.isHidden());
    QVERIFY(panel.lineTexts().last().startsWith(lastRow));

    // Where it stands and what it holds are as before; it starts at the top.
    const QRect place = panel.geometry();
    const QString printed = panel.text();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&panel);
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()), printed);
    QVERIFY(panel.scrollBar()->isVisible());
    QCOMPARE(panel.scrolledBy(), 0);

    // The wheel takes it down to the last row, which then stands in full
    // above the bottom edge and is drawn.
    for (int turn = 0; turn < 40 && panel.scrolledBy() < panel.scrollBar()->maximum(); ++turn)
        wheelDown(panel);
    QCOMPARE(panel.scrolledBy(), panel.scrollBar()->maximum());
    const PanelLine& last = panel.lines().last();
    const int inside = panel.contentsRect().height();
    const int lastTop = panel.contentsRect().top() + last.top - panel.scrolledBy();
    QVERIFY(lastTop >= panel.contentsRect().top());
    QVERIFY(lastTop + last.height <= panel.contentsRect().top() + inside);
    const QImage shown = onScreen(panel);
    QCOMPARE(shown, drawnAfresh(panel));
    QVERIFY(inkBetween(shown, lastTop, lastTop + last.height, panel.width() - 3));

    // Home goes back to the top; nothing printed or placed has changed.
    panel.setFocus();
    QTest::keyClick(&panel, Qt::Key_Home);
    QCOMPARE(panel.scrolledBy(), 0);
    QTest::keyClick(&panel, Qt::Key_End);
    QCOMPARE(panel.scrolledBy(), panel.scrollBar()->maximum());
    QCOMPARE(panel.geometry(), place);
    QCOMPARE(panel.text(), printed);
}

void FullRosterTest::aRosterThatFitsHasNoScrollBar()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    QVERIFY(!show.ui().picresult->isHidden());
    QVERIFY(show.ui().picresult->scrollBar()->isHidden());
    // The marker's hanging chain runs past the bottom by design and is cut off there.
    show.ui().cmdStart->click();
    QVERIFY(!show.ui().piclevel->scrollBar());
}

void FullRosterTest::aTablePrintedAgainKeepsItsPlace()
{
    ShowFixture show(CrLfLines(TwentyNames()));
    showWide(show);
    MainControls& ui = show.ui();
    ui.ongoingstats->trigger();
    ui.cmdStart->click();
    QCoreApplication::processEvents();
    TextPanel& table = *ui.picOngoing;
    for (int turn = 0; turn < 3; ++turn)
        wheelDown(table);
    const int scrolled = table.scrolledBy();
    QVERIFY(scrolled > 0);

    // The quiz master's place in the table stays while the answers come in,
    // and the screen shows the table as it now stands.
    ui.right->click();
    ui.cmdbank->click();
    QCoreApplication::processEvents();
    QCOMPARE(table.scrolledBy(), scrolled);
    QCOMPARE(onScreen(table), drawnAfresh(table));

    // Something else printed there starts at the top again.
    ui.cmdstop->click();
    QCoreApplication::processEvents();
    TextPanel& roster = *ui.picresult;
    for (int turn = 0; turn < 3; ++turn)
        wheelDown(roster);
    QVERIFY(roster.scrolledBy() > 0);
    ui.peopleview->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(roster.scrolledBy(), 0);
    QCOMPARE(onScreen(roster), drawnAfresh(roster));
}

QTEST_MAIN(FullRosterTest)
#include "test_full_roster.moc"
