// The main window's zoom: Zoom In, Zoom Out and Actual Size scale every
// control's place, size and letters at one scale, the panels' lines and the
// pictures with them and the message boxes' text; Actual Size gives back the
// layout exactly; Fit to Window follows the window; the zoom is kept for the
// next start.
#include "console/ConsoleZoom.h"
#include "controls/TextPanel.h"
#include "dialogs/WidgetMessages.h"
#include "files/ProgramSettings.h"
#include "support/ShowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

struct Laid {
    QRect rect;
    int pixelSize;
};

// Every control of the surface the zoom places (the panels' scroll bars
// follow their panels; the background and the screen readers' notice are
// never seen), by name.
QHash<QString, Laid> layoutOf(QuandrelWindow& window)
{
    QHash<QString, Laid> laid;
    for (QWidget* control : window.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<QScrollBar*>(control) && control->objectName() != QLatin1String("background")
            && control->objectName() != QLatin1String("screenReaderNotice"))
            laid.insert(control->objectName(), {control->geometry(), control->font().pixelSize()});
    return laid;
}

// A rectangle scaled as the zoom scales it: both edges, rounded.
QRect scaled(const QRect& rect, int percent)
{
    const auto edge = [percent](int at) { return int(std::lround(at * percent / 100.0)); };
    return QRect(QPoint(edge(rect.left()), edge(rect.top())),
                 QPoint(edge(rect.left() + rect.width()) - 1, edge(rect.top() + rect.height()) - 1));
}

} // namespace

class ConsoleZoomTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void zoomScalesTheWholeLayout_data();
    void zoomScalesTheWholeLayout();
    void actualSizeGivesTheLayoutBackExactly();
    void stepsStopAtTheEnds();
    void panelsAndPicturesFollow();
    void messageBoxesFollow();
    void fitToWindowFollowsTheWindow();
    void zoomIsKeptForTheNextStart();
};

void ConsoleZoomTest::init()
{
    // Each test starts at actual size, as a first run does.
    ProgramSettings()->remove(QStringLiteral("Console"));
    WidgetMessages::setTextZoom(1.0);
}

void ConsoleZoomTest::zoomScalesTheWholeLayout_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("percent");
    QTest::newRow("150 %") << 2 << 150;
    QTest::newRow("300 %") << 6 << 300;
    QTest::newRow("400 %") << 8 << 400;
}

void ConsoleZoomTest::zoomScalesTheWholeLayout()
{
    QFETCH(int, steps);
    QFETCH(int, percent);
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    const QHash<QString, Laid> actual = layoutOf(show.window());
    const QRect correct = show.ui().right->geometry();
    for (int step = 0; step < steps; ++step)
        show.ui().zoomin->trigger();
    QCOMPARE(show.window().zoom().percent(), percent);
    QVERIFY(show.ui().right->width() > correct.width() && show.ui().right->height() > correct.height());

    const QHash<QString, Laid> zoomed = layoutOf(show.window());
    QCOMPARE(zoomed.size(), actual.size());
    for (auto control = actual.cbegin(); control != actual.cend(); ++control) {
        const Laid& now = zoomed[control.key()];
        QCOMPARE(now.rect, scaled(control->rect, percent));
        // A panel's lines are scaled as it paints them (below).
        if (control->pixelSize > 0 && !control.key().startsWith(QLatin1String("pic")))
            QCOMPARE(now.pixelSize, int(std::lround(control->pixelSize * percent / 100.0)));
    }
    // Controls that met at actual size still meet: the Time frame holds its box.
    QVERIFY(show.ui().Frame4->geometry().contains(show.ui().txttime->geometry()));
}

void ConsoleZoomTest::actualSizeGivesTheLayoutBackExactly()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    const QHash<QString, Laid> actual = layoutOf(show.window());
    const QFont correctFont = show.ui().right->font();
    show.ui().zoomin->trigger();
    show.ui().zoomin->trigger();
    show.ui().zoomout->trigger();
    QCOMPARE(show.window().zoom().percent(), 125);
    show.ui().actualsize->trigger();
    QCOMPARE(show.window().zoom().percent(), 100);
    const QHash<QString, Laid> back = layoutOf(show.window());
    for (auto control = actual.cbegin(); control != actual.cend(); ++control) {
        QCOMPARE(back[control.key()].rect, control->rect);
        QCOMPARE(back[control.key()].pixelSize, control->pixelSize);
    }
    QCOMPARE(show.ui().right->font(), correctFont);
    QCOMPARE(show.ui().picresult->zoom(), 1.0);
    QCOMPARE(show.ui().imgLogo->pixmap().deviceIndependentSize().toSize(), QSize(150, 154));
    QCOMPARE(WidgetMessages::textZoom(), 1.0);
}

void ConsoleZoomTest::stepsStopAtTheEnds()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QVERIFY(!show.ui().zoomout->isEnabled());
    QVERIFY(show.ui().zoomin->isEnabled());
    for (int step = 0; step < 20; ++step)
        show.ui().zoomin->trigger();
    QCOMPARE(show.window().zoom().percent(), 400);
    QVERIFY(!show.ui().zoomin->isEnabled());
    QVERIFY(show.ui().zoomout->isEnabled());
    // The menu's keys, Ctrl+= among them.
    QCOMPARE(show.ui().zoomin->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))}));
    QCOMPARE(show.ui().zoomout->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
    QCOMPARE(show.ui().actualsize->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QVERIFY(show.ui().fittowindow->isCheckable());
}

void ConsoleZoomTest::panelsAndPicturesFollow()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    show.ui().cmdStart->click();
    show.ui().right->click();
    TextPanel* table = show.ui().picOngoing;
    show.ui().ongoingstats->trigger();
    const QList<PanelLine> printed = table->lines();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    QVERIFY(reader && reader->textInterface());
    const QRect letter = reader->textInterface()->characterRect(0);

    for (int step = 0; step < 6; ++step)
        show.ui().zoomin->trigger();
    QCOMPARE(table->zoom(), 3.0);
    // The lines, their zones and their text stay as printed; they are painted three times as large.
    QCOMPARE(table->lines(), printed);
    const QRect zoomedLetter = reader->textInterface()->characterRect(0);
    QVERIFY2(std::abs(zoomedLetter.height() - 3 * letter.height()) <= 2,
             qPrintable(QStringLiteral("%1 / %2").arg(zoomedLetter.height()).arg(letter.height())));
    QVERIFY(std::abs(zoomedLetter.width() - 3 * letter.width()) <= 2);

    // Ink reaches three times as far down the panel.
    const auto inkBottom = [table] {
        const QImage image = table->grab().toImage();
        const QRgb background = image.pixel(image.width() / 2, image.height() - 4);
        for (int y = image.height() - 4; y > 4; --y)
            for (int x = 4; x < image.width() - 4; ++x)
                if (image.pixel(x, y) != background)
                    return y;
        return 0;
    };
    const int zoomedInk = inkBottom();
    show.ui().actualsize->trigger();
    const int actualInk = inkBottom();
    QVERIFY2(std::abs(zoomedInk - 3 * actualInk) <= 12, qPrintable(QStringLiteral("%1 / %2").arg(zoomedInk).arg(actualInk)));

    // The logo is drawn afresh at its new size, as sharp as at actual size.
    for (int step = 0; step < 2; ++step)
        show.ui().zoomin->trigger();
    const QPixmap logo = show.ui().imgLogo->pixmap();
    QCOMPARE(logo.deviceIndependentSize().toSize(), QSize(225, 231));
    QCOMPARE(logo.devicePixelRatio(), show.ui().imgLogo->devicePixelRatioF());
}

void ConsoleZoomTest::messageBoxesFollow()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    WidgetMessages messages;
    const auto boxPixels = [&messages] {
        int pixels = 0;
        QTimer::singleShot(0, [&pixels] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            pixels = QFontInfo(box->font()).pixelSize();
            box->accept();
        });
        messages.ShowMessage(QStringLiteral("Goodbye"), QStringLiteral("Wink"));
        return pixels;
    };
    const int actual = boxPixels();
    show.ui().zoomin->trigger();
    show.ui().zoomin->trigger();
    const int zoomed = boxPixels();
    QVERIFY2(std::abs(zoomed - actual * 3 / 2) <= 1, qPrintable(QStringLiteral("%1 / %2").arg(zoomed).arg(actual)));
}

void ConsoleZoomTest::fitToWindowFollowsTheWindow()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    // The whole layout at actual size: the statistics panel's right edge and the bank label's bottom.
    const QSize layout(793, 513);
    const QSize frame = show.window().size() - show.window().centralWidget()->size();
    show.window().resize(layout * 2 + frame);
    QTRY_COMPARE(show.window().centralWidget()->size(), layout * 2);
    show.ui().fittowindow->trigger();
    QVERIFY(show.ui().fittowindow->isChecked());
    QCOMPARE(show.window().zoom().percent(), 200);
    // The narrower way decides.
    show.window().resize(QSize(layout.width() * 4, layout.height() * 3) + frame);
    QTRY_COMPARE(show.window().zoom().percent(), 300);
    // A zoom chosen by hand ends the fitting.
    show.ui().zoomin->trigger();
    QVERIFY(!show.ui().fittowindow->isChecked());
    QCOMPARE(show.window().zoom().percent(), 350);
    show.window().resize(layout + frame);
    QTest::qWait(50);
    QCOMPARE(show.window().zoom().percent(), 350);
}

void ConsoleZoomTest::zoomIsKeptForTheNextStart()
{
    QRect correct;
    {
        ShowFixture show(CrLfLines({"Dee"}));
        correct = show.ui().right->geometry();
        show.ui().zoomin->trigger();
        show.ui().zoomin->trigger();
    }
    {
        ShowFixture show(CrLfLines({"Dee"}));
        QCOMPARE(show.window().zoom().percent(), 150);
        QCOMPARE(show.ui().right->geometry(), scaled(correct, 150));
        show.ui().fittowindow->trigger();
    }
    ShowFixture show(CrLfLines({"Dee"}));
    QVERIFY(show.ui().fittowindow->isChecked());
}

int main(int argc, char** argv)
{
    // Settings of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    ConsoleZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_console_zoom.moc"
