// The main window on a high-density screen, two device pixels to each of the
// window's: the drawn pictures are drawn at that density, not enlarged; the
// panels' text stands where it stands at one pixel to a pixel, with the marker
// level with the value it names; and a reprinted panel leaves no piece of a
// letter behind.
#include "support/PanelWindow.h"
#include "support/ShowFixture.h"
#include "pictures/HostPicture.h"
#include "pictures/LogoPicture.h"
#include "controls/PanelFont.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr qreal kRatio = 2.0;

// Rows and columns of a panel's inside that carry text, in window pixels.
struct Ink {
    QList<int> rows;
    int left = -1;
    int right = -1;
};

bool isInk(QRgb pixel, QRgb ground)
{
    return std::abs(qGray(pixel) - qGray(ground)) > 80;
}

// The text painted on a panel, read from an image of the window at `scale`
// image pixels to a window pixel, within the window rows [top, bottom).
Ink inkOf(const QImage& window, qreal scale, const TextPanel& panel, int top = 0,
          int bottom = std::numeric_limits<int>::max())
{
    const QRect inside(panel.mapTo(panel.window(), panel.contentsRect().topLeft()),
                       panel.contentsRect().size());
    const QRgb ground = panel.palette().color(QPalette::Window).rgb();
    Ink ink;
    for (int y = std::max(inside.top(), top); y <= std::min(inside.bottom(), bottom - 1); ++y) {
        bool rowHasInk = false;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            bool found = false;
            // Any image pixel within this window pixel.
            for (int dy = 0; dy < int(scale) && !found; ++dy)
                for (int dx = 0; dx < int(scale) && !found; ++dx)
                    found = isInk(window.pixel(int(x * scale) + dx, int(y * scale) + dy), ground);
            if (!found)
                continue;
            rowHasInk = true;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
        if (rowHasInk)
            ink.rows.append(y);
    }
    return ink;
}

// The window as painted on its high-density screen, and drawn again at one
// image pixel to a window pixel.
QImage densePaint(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage plainPaint(QWidget& window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    image.setDevicePixelRatio(1.0);
    window.render(&image);
    return image;
}

// How many rows carry ink in one list and not in the other.
qsizetype rowsApart(const QList<int>& one, const QList<int>& other)
{
    qsizetype apart = 0;
    for (int row : one)
        apart += other.contains(row) ? 0 : 1;
    for (int row : other)
        apart += one.contains(row) ? 0 : 1;
    return apart;
}

const PanelLine* lineReading(const TextPanel& panel, const QString& text)
{
    for (const PanelLine& line : panel.lines())
        if (line.text() == text)
            return &line;
    return nullptr;
}

int insideTop(const TextPanel& panel)
{
    return panel.mapTo(panel.window(), panel.contentsRect().topLeft()).y();
}

// Collects the parts of a widget that are repainted.
class RepaintRecorder : public QObject {
public:
    explicit RepaintRecorder(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~RepaintRecorder() override { m_widget->removeEventFilter(this); }
    QRegion repainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            repainted += static_cast<QPaintEvent*>(event)->region();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
};

using Lines = PanelLines;

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT
private slots:
    void screenHasTwoPixelsToAPixel();
    void picturesAreDrawnAtTheScreensDensity();
    void pictureFollowsTheWindowToAnotherScreen();
    void panelTextStandsWhereItDoesAtOneToOne();
    void reprintRepaintsAllThatChanges_data();
    void reprintRepaintsAllThatChanges();
};

void HighDensityTest::screenHasTwoPixelsToAPixel()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    QCOMPARE(show.window().devicePixelRatioF(), kRatio);
}

void HighDensityTest::picturesAreDrawnAtTheScreensDensity()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    MainControls& ui = show.ui();
    ui.Velmora->trigger();
    QCoreApplication::processEvents();

    const QList<std::pair<QLabel*, QPixmap>> pictures = {{ui.imgLogo, LogoPicture(kRatio)},
                                                         {ui.imgVelmora, HostPicture(kRatio)}};
    for (const auto& [label, drawn] : pictures) {
        const QPixmap shown = label->pixmap();
        const QByteArray name = label->objectName().toUtf8();
        QVERIFY2(!shown.isNull(), name);
        QCOMPARE(shown.devicePixelRatio(), kRatio);
        QCOMPARE(shown.size(), label->size() * kRatio);
        QCOMPARE(shown.deviceIndependentSize(), QSizeF(label->size()));
        // What the label shows on screen is the drawing itself, pixel for
        // pixel, neither enlarged nor cut.
        QCOMPARE(label->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 drawn.toImage().convertToFormat(QImage::Format_RGB32));
    }
    QCOMPARE(ui.imgLogo->size(), QSize(150, 154));
    QCOMPARE(ui.imgVelmora->size(), QSize(200, 198));
}

void HighDensityTest::pictureFollowsTheWindowToAnotherScreen()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    QLabel* logo = show.ui().imgLogo;
    // As drawn for a screen of one pixel to a pixel, before the window came here.
    logo->setPixmap(LogoPicture(1.0));
    QEvent moved(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(logo, &moved);
    QCOMPARE(logo->pixmap().devicePixelRatio(), kRatio);
    QCOMPARE(logo->pixmap().deviceIndependentSize(), QSizeF(150, 154));
}

void HighDensityTest::panelTextStandsWhereItDoesAtOneToOne()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    // Wide enough for the statistics panel.
    show.window().resize(820, 560);
    show.show();
    MainControls& ui = show.ui();
    ui.ongoingstats->trigger();
    ui.cmdStart->click();
    ui.Timer1->stop();
    for (QPushButton* press : {ui.right, ui.right, ui.cmdbank, ui.right, ui.wrong, ui.right, ui.right})
        press->click();
    QTest::qWait(20);
    QCoreApplication::processEvents();

    const QImage dense = densePaint(show.window());
    const QImage plain = plainPaint(show.window());
    QCOMPARE(dense.size(), show.window().size() * kRatio);

    int compared = 0;
    for (const TextPanel* panel : {ui.picbox, ui.piclevel, ui.picBank, ui.picOngoing}) {
        for (const PanelLine& line : panel->lines()) {
            if (line.items.isEmpty() || line.top >= panel->contentsRect().height())
                continue;
            const int top = insideTop(*panel) + line.top;
            const Ink atOne = inkOf(plain, 1.0, *panel, top, top + line.height);
            const Ink atTwo = inkOf(dense, kRatio, *panel, top, top + line.height);
            const QByteArray where = (panel->objectName() + u' ' + line.text()).toUtf8();
            QVERIFY2(!atOne.rows.isEmpty() && !atTwo.rows.isEmpty(), where);
            // The same rows, give or take a pixel at the edge of a letter
            // (a descender may reach into the next line).
            QVERIFY2(rowsApart(atOne.rows, atTwo.rows) <= 2, where);
            QVERIFY2(std::abs(atTwo.left - atOne.left) <= 1, where);
            QVERIFY2(std::abs(atTwo.right - atOne.right) <= 1, where);
            // The chain's figures stand on the line's baseline.
            if (panel == ui.picbox) {
                const int baseline = top + QFontMetrics(PanelFont(line.pointSize, line.bold)).ascent();
                QVERIFY2(std::abs(atTwo.rows.last() - (baseline - 1)) <= 1, where);
            }
            ++compared;
        }
    }
    QVERIFY(compared > 20);

    // The marker names the next value up the chain, and both are painted
    // within that value's line.
    const ShowState& state = show.state();
    const QString named = QStringLiteral(" £ ") + QString::number(state.chainValue[state.chainLevel + 1]);
    const PanelLine* value = lineReading(*ui.picbox, named);
    const PanelLine* marker = lineReading(*ui.piclevel, QStringLiteral("<<"));
    QVERIFY2(value && marker, qPrintable(named));
    const int top = insideTop(*ui.picbox) + value->top;
    const int bottom = top + value->height;
    QCOMPARE(insideTop(*ui.piclevel) + marker->top, top);
    for (const TextPanel* panel : {ui.picbox, ui.piclevel}) {
        const QList<int> rows = inkOf(dense, kRatio, *panel, top - 6, bottom + 6).rows;
        const QByteArray where = panel->objectName().toUtf8();
        QVERIFY2(!rows.isEmpty(), where);
        // The letters in the line, with blank rows above and below them.
        const auto first = std::find_if(rows.begin(), rows.end(), [&](int row) { return row >= top; });
        QVERIFY2(first != rows.end() && *first < bottom, where);
        QVERIFY2(first == rows.begin() || *(first - 1) < *first - 1, where);
        auto last = first;
        while (last + 1 != rows.end() && *(last + 1) == *last + 1)
            ++last;
        QVERIFY2(*last < bottom, where);
    }
}

void HighDensityTest::reprintRepaintsAllThatChanges_data()
{
    QTest::addColumn<Lines>("before");
    QTest::addColumn<Lines>("after");
    const Lines table = {{"Player", "Right"}, {"Raj", PanelItem::Number(2)}, {"Gwyn", PanelItem::Number(1)},
                         {"Ève", "Åsa"}, {"Judy"}};
    Lines movedDown = table;
    movedDown.prepend({});
    Lines descenders = table;
    descenders[2] = {"Gypsy", PanelItem::Number(1)};
    QTest::newRow("lines moved down") << table << movedDown;
    QTest::newRow("lines moved up") << movedDown << table;
    QTest::newRow("letters below the line changed") << table << descenders;
    QTest::newRow("lines left over") << table << table.mid(0, 2);
}

// Whatever a reprint changes on the panel lies within what is repainted: the
// letters that reach out of their line (descenders, accents) included, which
// the face, unhinted at this density, draws a little beyond the line's
// whole-pixel height.
void HighDensityTest::reprintRepaintsAllThatChanges()
{
    QFETCH(Lines, before);
    QFETCH(Lines, after);
    PanelWindow window;
    QVERIFY(window.waitUntilExposed());
    TextPanel* panel = &window.panel();
    PrintLines(*panel, before);
    QVERIFY(SettlePaints());
    const QImage shownBefore = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QRegion repainted;
    {
        RepaintRecorder recorder(panel);
        panel->ClearPanel();
        PrintLines(*panel, after);
        QVERIFY(SettlePaints());
        // Taken now: grabbing the panel paints it whole.
        repainted = recorder.repainted;
    }
    const QImage shownAfter = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shownAfter.size(), panel->size() * kRatio);

    int changed = 0;
    for (int y = 0; y < shownAfter.height(); ++y)
        for (int x = 0; x < shownAfter.width(); ++x) {
            if (shownBefore.pixel(x, y) == shownAfter.pixel(x, y))
                continue;
            ++changed;
            const QPoint where(int(x / kRatio), int(y / kRatio));
            QVERIFY2(repainted.contains(where),
                     qPrintable(QStringLiteral("%1,%2 changed but was not repainted").arg(where.x()).arg(where.y())));
        }
    QVERIFY(changed > 0);
}

int main(int argc, char** argv)
{
    // Two device pixels to each of the window's, on every screen.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_density.moc"
