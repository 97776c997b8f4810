// The evening chart: its picture holds a bar and a running-total mark for
// every round and a mark for every player in every round they played, with a
// voted-off player's line ending at their last round, at any window size; the
// window follows the record live, gives screen readers the same figures as
// the "evening table", saves the picture as PNG, and goes with the main window.
#include "files/NumberText.h"
#include "record/EveningSeries.h"
#include "support/DocumentsFolder.h"
#include "support/FileDialogDriver.h"
#include "support/ShowFixture.h"
#include "chart/EveningChartDrawing.h"
#include "chart/EveningChartView.h"
#include "chart/EveningChartWindow.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Round 1 starts at 19:36:40, because each round starts 400 seconds per round number after 19:30,
// and round 3 starts at 19:50. Every round lasts 120 seconds and banks the given amount.
RecordedRound chartRound(int number, float bank, QList<RecordedPlayer> players)
{
    RecordedRound round;
    round.number = number;
    round.started = QDateTime(QDate(2024, 11, 8), QTime(19, 30).addSecs(number * 400));
    round.seconds = 120;
    round.players = std::move(players);
    round.roundBank = bank;
    return round;
}

// Right, wrong and banked are left at zero and only the strength is set, because the chart tests
// read nothing else from a player.
RecordedPlayer strengthOf(const char* name, float strength)
{
    return {QString::fromLatin1(name), 0, 0, 0, strength};
}

// Three rounds: Bea voted off after the first, Dan after the second, Eve
// joining in the second; no two strengths of a round within one of each other.
EveningRecord chartEvening()
{
    // The five players are Ann, Bea, Cal, Dan and Eve. The tests below expect them in that order
    // in the series, with Bea and Dan voted off. Round 3 banks nothing, so the running total goes
    // 450, 1700, 1700.
    return {{chartRound(1, 450, {strengthOf("Ann", 2), strengthOf("Bea", -1), strengthOf("Cal", 4),
                                 strengthOf("Dan", 0)}),
             chartRound(2, 1250, {strengthOf("Ann", 3.5f), strengthOf("Cal", 1), strengthOf("Dan", 5.2f),
                                  strengthOf("Eve", -2)}),
             chartRound(3, 0, {strengthOf("Ann", 6), strengthOf("Cal", 2.45f), strengthOf("Eve", 0.5f)})}};
}

// Whether a pixel of exactly this colour stands within a pixel of the point.
bool colourNear(const QImage& image, const QPointF& at, const QColor& colour)
{
    // Looks at the 3×3 block around the truncated point. The colour must match exactly, so only a
    // pixel painted in the pure colour counts, not a blended edge.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(int(at.x()) + dx, int(at.y()) + dy) == colour)
                return true;
    return false;
}

// QRect's right() and bottom() lie inside the rectangle, so both loops run up to and including
// them.
int pixelsOf(const QImage& image, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    return count;
}

// Drops the first three lines of the result panel and keeps the items of each line after them. The
// caller later reads item 0 as the player's name and item 4 as their figure.
QList<QStringList> finalTable(ShowFixture& show)
{
    QList<QStringList> rows;
    const QList<PanelLine>& lines = show.ui().picresult->lines();
    for (qsizetype i = 3; i < lines.size(); ++i)
        rows.append(lines[i].items);
    return rows;
}

// Sets a 60-second round, starts it, clicks one button per letter and then stops. A 'c' clicks
// right, a 'w' clicks wrong and any other letter clicks bank, so "ccbwcw" means right, right,
// bank, wrong, right, wrong.
void playAndStop(ShowFixture& show, const char* presses)
{
    MainControls& ui = show.ui();
    ui.txttime->setText(QStringLiteral("60"));
    ui.cmdStart->click();
    for (const char* press = presses; *press; ++press)
        (*press == 'c' ? ui.right : *press == 'w' ? ui.wrong : ui.cmdbank)->click();
    ui.cmdstop->click();
}

} // namespace

class EveningChartTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test, so each ShowFixture and each save dialog sees a Documents
    // folder under the temporary home. The returned path is kept for checking the file name a save
    // offers.
    void initTestCase() { m_documents = UseDocumentsFolder(m_home.filePath(QStringLiteral("Documents"))); }
    void pictureShowsEveryRoundAndPlayer_data();
    void pictureShowsEveryRoundAndPlayer();
    void playersWithTheSameFiguresStayVisible();
    void tableColumnsFitTheirHeadings();
    void windowFollowsTheRecordWithTheSameFigures();
    void saveImageWritesThePicture();
    void goesWithTheMainWindow();

private:
    // The temporary home must outlive every test, because the documents folder inside it is set
    // only once.
    QTemporaryDir m_home;
    QString m_documents;
};

// The same drawing is checked at a small, an ordinary and a large size, so its layout is proven to
// scale rather than to fit one size.
void EveningChartTest::pictureShowsEveryRoundAndPlayer_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("small window") << QSize(480, 360);
    QTest::newRow("ordinary window") << QSize(960, 720);
    QTest::newRow("large screen") << QSize(1800, 1100);
}

void EveningChartTest::pictureShowsEveryRoundAndPlayer()
{
    QFETCH(QSize, size);
    const EveningSeries series = SeriesOf(chartEvening());
    // The image starts all white, so any pixel of an exact chart colour can only come from
    // paint(). The painter sits in its own block and ends before any pixel is read.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const EveningChartDrawing drawing(series, QRectF(QPointF(0, 0), QSizeF(size)));
    {
        QPainter painter(&image);
        drawing.paint(painter);
    }
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    // Both plots must lie inside the image, with the bank plot wholly above the strength plot.
    QVERIFY(whole.contains(drawing.bankPlot()) && whole.contains(drawing.strengthPlot()));
    QVERIFY(drawing.bankPlot().bottom() < drawing.strengthPlot().top());
    // The pictures fill most of the window, whatever its size.
    QVERIFY(drawing.bankPlot().width() > size.width() * 0.5);
    QVERIFY(drawing.bankPlot().height() + drawing.strengthPlot().height() > size.height() * 0.5);

    for (int round = 0; round < 3; ++round) {
        // The bar is shrunk by one pixel on each side so its edge pixels don't count. More than a
        // third of the inner pixels must then be in the bank colour. Only rounds with a positive
        // bank are checked, which leaves out round 3 here.
        const QRect bar = drawing.barRect(round).toAlignedRect().adjusted(1, 1, -1, -1);
        if (series.banks[round] > 0)
            QVERIFY2(pixelsOf(image, bar, EveningChartDrawing::bankColour()) > bar.width() * bar.height() / 3,
                     qPrintable(QStringLiteral("bar of round %1").arg(round + 1)));
        QVERIFY(colourNear(image, drawing.totalPoint(round), EveningChartDrawing::totalColour()));
    }
    // Round 3's total (1700) is larger than round 1's (450), so its mark stands higher: y grows
    // downward.
    QVERIFY(drawing.totalPoint(2).y() < drawing.totalPoint(0).y());

    QCOMPARE(series.players.size(), 5);
    for (int player = 0; player < series.players.size(); ++player) {
        const StrengthLine& line = series.players[player];
        const QColor colour = EveningChartDrawing::playerColour(player);
        for (int round = 0; round < 3; ++round) {
            const std::optional<QPointF> at = drawing.strengthPoint(player, round);
            // A mark exists exactly where the player has a strength. For example, Bea has a mark
            // only in round 1 and Eve only in rounds 2 and 3.
            QCOMPARE(at.has_value(), line.strengths[round].has_value());
            if (at)
                QVERIFY2(colourNear(image, *at, colour),
                         qPrintable(QStringLiteral("%1 in round %2").arg(line.label).arg(round + 1)));
        }
        // Nothing of a voted-off player's colour beyond their last round.
        if (line.votedOff) {
            // The checked strip starts 12 pixels right of the player's last mark, so that mark's
            // own pixels fall outside it. The strip then runs to the plot's right edge and must
            // hold no pixel of the player's colour.
            const QPointF last = *drawing.strengthPoint(player, line.lastRound());
            const QRectF plot = drawing.strengthPlot();
            const QRect beyond = QRectF(QPointF(last.x() + 12, plot.top()), plot.bottomRight()).toAlignedRect();
            QCOMPARE(pixelsOf(image, beyond, colour), 0);
        }
    }
    // Index 1 is Bea and index 3 is Dan, both voted off. Ann (0) and Eve (4) played every round
    // they were in.
    QCOMPARE(series.players[1].label, QStringLiteral("Bea"));
    QVERIFY(series.players[1].votedOff && series.players[3].votedOff);
    QVERIFY(!series.players[0].votedOff && !series.players[4].votedOff);
}

// Ann, Bea and Cal stand level at 0 in round 1 and at 1 in round 2. Their marks must still lie at
// least 6 pixels apart horizontally, and each must show its own colour.
void EveningChartTest::playersWithTheSameFiguresStayVisible()
{
    // Three players level in both rounds, a fourth apart.
    const EveningSeries series = SeriesOf(
        {{chartRound(1, 0, {strengthOf("Ann", 0), strengthOf("Bea", 0), strengthOf("Cal", 0), strengthOf("Dan", 2)}),
          chartRound(2, 0, {strengthOf("Ann", 1), strengthOf("Bea", 1), strengthOf("Cal", 1), strengthOf("Dan", 1.5f)})}});
    const QSize size(960, 720);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const EveningChartDrawing drawing(series, QRectF(QPointF(0, 0), QSizeF(size)));
    {
        QPainter painter(&image);
        drawing.paint(painter);
    }
    for (int round = 0; round < 2; ++round) {
        QList<QPointF> marks;
        for (int player = 0; player < 3; ++player) {
            const QPointF at = *drawing.strengthPoint(player, round);
            for (const QPointF& other : marks)
                QVERIFY(std::abs(other.x() - at.x()) >= 6);
            marks.append(at);
            QVERIFY2(colourNear(image, at, EveningChartDrawing::playerColour(player)),
                     qPrintable(QStringLiteral("%1 in round %2").arg(series.players[player].label).arg(round + 1)));
        }
        // Level marks stand about the round's place: the middle one on it.
        QCOMPARE(marks[1].x(), drawing.strengthPoint(3, round)->x());
        QVERIFY(drawing.strengthPlot().contains(marks[0]) && drawing.strengthPlot().contains(marks[2]));
    }
}

void EveningChartTest::tableColumnsFitTheirHeadings()
{
    // The long name makes a wide heading. The table has Round, Round bank, Running total and one
    // column per player: 6 in all.
    ShowFixture show(CrLfLines({"Dee", "Bartholomew Fitzgerald", "Lou"}));
    show.show();
    playAndStop(show, "c");
    show.ui().eveningchart->trigger();
    EveningChartWindow* chart = show.window().eveningChart();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    auto* table = chart->findChild<QTableWidget*>(QStringLiteral("eveningtable"));
    QVERIFY(table->columnCount() == 6);
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString heading = table->horizontalHeaderItem(column)->text();
        // Each column must be at least as wide as its heading's text in the header font, plus 8
        // pixels.
        QVERIFY2(table->columnWidth(column) >= table->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 8,
                 qPrintable(heading));
    }
    chart->close();
}

void EveningChartTest::windowFollowsTheRecordWithTheSameFigures()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    // The window is opened before any round, so the table starts with no rows and must grow as
    // rounds are played.
    show.ui().eveningchart->trigger();
    EveningChartWindow* chart = show.window().eveningChart();
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    QCOMPARE(chart->windowTitle(), QStringLiteral("Evening Chart"));
    QTableWidget* table = chart->table();
    QCOMPARE(table->accessibleName(), QStringLiteral("evening table"));
    // Screen readers reach the table through this interface, so its role and name are checked
    // here, not only the widget's property.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(table);
    QVERIFY(readable);
    QCOMPARE(readable->role(), QAccessible::Table);
    QCOMPARE(readable->text(QAccessible::Name), QStringLiteral("evening table"));
    QCOMPARE(table->rowCount(), 0);

    // Two rounds played while the window stays open, Lou voted off between them.
    playAndStop(show, "ccbwcw");
    // The result panel and the round bank are captured right after the stop, before the next round
    // replaces them.
    QList<QList<QStringList>> tables{finalTable(show)};
    QList<float> banks{show.state().roundBank};
    QCOMPARE(table->rowCount(), 1);
    // Queues "Lou" as the answer to the question the remove action asks, so Lou is gone before
    // round 2.
    show.messages().answer(QStringLiteral("Lou"));
    show.ui().peopleremove->trigger();
    playAndStop(show, "cccbcw");
    tables.append(finalTable(show));
    banks.append(show.state().roundBank);
    // The chart's series has taken in both rounds while the window stayed open.
    QCOMPARE(chart->chart()->series().roundCount(), 2);

    QCOMPARE(table->rowCount(), 2);
    QStringList headings;
    for (int column = 0; column < table->columnCount(); ++column)
        headings.append(table->horizontalHeaderItem(column)->text());
    QCOMPARE(headings, (QStringList{"Round", "Round bank", "Running total", "Dee", "Raj", "Lou"}));
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(table->item(round, 0)->text(), QString::number(round + 1));
        // A bank shows as "£ " followed by FloatText. The running total in row 2 is the sum of
        // both rounds' banks.
        QCOMPARE(table->item(round, 1)->text(), QStringLiteral("£ ") + FloatText(banks[round]));
        QCOMPARE(table->item(round, 2)->text(),
                 QStringLiteral("£ ") + FloatText(round == 0 ? banks[0] : banks[0] + banks[1]));
        for (const QStringList& printed : tables[round])
            QCOMPARE(table->item(round, int(headings.indexOf(printed[0])))->text(), printed[4].trimmed());
    }
    // Column 5 is Lou's, and it is empty in round 2.
    QCOMPARE(table->item(1, 5)->text(), QString()); // Lou had gone
}

void EveningChartTest::saveImageWritesThePicture()
{
    QTemporaryDir dir;
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    playAndStop(show, "cbw");
    show.ui().eveningchart->trigger();
    EveningChartWindow* chart = show.window().eveningChart();
    QVERIFY(QTest::qWaitForWindowExposed(chart));

    const QString target = dir.filePath(QStringLiteral("chart.png"));
    QStringList filters;
    QString offered;
    // The handler records the offered filters and preselected file, picks the target and accepts.
    // The shared flag shows afterwards that a dialog did come up.
    const std::shared_ptr<bool> seen = AnswerNextFileDialog([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        offered = dialog->selectedFiles().value(0);
        dialog->selectFile(target);
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    chart->saveImageButton()->click();
    QVERIFY(*seen);
    QCOMPARE(filters, QStringList{QStringLiteral("PNG images (*.png)")});
    const QString day = show.window().evening().record().rounds.at(0).started.date().toString(u"yyyy-MM-dd");
    // The file name offered is the documents folder, then "quandrel-", the day the first round
    // started, and ".png".
    QCOMPARE(offered, m_documents + QStringLiteral("/quandrel-") + day + QStringLiteral(".png"));
    QImage saved(target);
    QVERIFY(!saved.isNull());
    // The saved picture has the chart's size and a white background near the top middle.
    QCOMPARE(saved.size(), chart->chart()->picture().size());
    QCOMPARE(saved.pixelColor(saved.width() / 2, 2), QColor(Qt::white));

    const QString nowhere = dir.filePath(QStringLiteral("gone/chart.png"));
    // The folder "gone" doesn't exist, so the save fails. It must show an Error box that names the
    // path and the system's "No such file" reason.
    QVERIFY(!chart->saveImageTo(nowhere));
    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.last().title, QStringLiteral("Error"));
    QCOMPARE(shown.last().icon, MessageIcon::Error);
    QVERIFY2(shown.last().text.contains(nowhere) && shown.last().text.contains(QStringLiteral("No such file")),
             qPrintable(shown.last().text));
}

void EveningChartTest::goesWithTheMainWindow()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    show.ui().eveningchart->trigger();
    // A second trigger brings the existing window forward instead of making another.
    show.ui().eveningchart->trigger(); // the same window, brought forward
    QCOMPARE(show.window().findChildren<EveningChartWindow*>().size(), 1);
    EveningChartWindow* chart = show.window().eveningChart();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    // Exit must hide the chart window along with the main window.
    show.ui().cmdExit->click();
    QVERIFY(!show.window().isVisible());
    QVERIFY(!chart->isVisible());
}

QTEST_MAIN(EveningChartTest)
#include "test_evening_chart.moc"
