// The three windows as laid out: names, kinds, captions, places, sizes, fonts,
// colours, initial states, keyboard order, menus, and what screen readers see;
// and what the layout comes to: in every view the controls shown
// stand apart (a frame holding its own), captions fit their controls, the
// maximised window shows every control whole, and the dialogs' parts stand
// in their order.
#include "dialogs/LoadForm.h"
#include "dialogs/SaveForm.h"
#include "state/RosterProcedures.h"
#include "support/ShowFixture.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// What a control shows as its caption, without the access key's mark.
QString captionOf(QWidget* control)
{
    // The access key's mark is dropped, so "S&top" is measured as "Stop".
    if (auto* button = qobject_cast<QPushButton*>(control))
        return QString(button->text()).remove(u'&');
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    // A label showing a picture has no caption to measure.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->pixmap().isNull() ? label->text() : QString();
    return QString();
}

// The controls shown on a window's surface or a dialog.
QList<QWidget*> shownControls(QWidget* parent)
{
    QList<QWidget*> shown;
    // Only direct children are taken, so the frames and the controls they enclose are siblings
    // with geometries in one coordinate space. Windows such as the open dialogs are skipped.
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && !control->isWindow())
            shown.append(control);
    return shown;
}

// Empty when no two of the controls cover each other: they meet at most along
// an edge a pixel wide (the twips of the old layout round so), or one is a
// frame that holds the other whole. Otherwise the first two that do.
QString overlapping(const QList<QWidget*>& controls)
{
    // Every pair is compared once. A shared edge passes: picbox at x 8 and 73 pixels wide covers
    // columns 8 to 80, and piclevel starts at 80, so their intersection is one pixel wide and is
    // skipped.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect a = controls[i]->geometry();
            const QRect b = controls[j]->geometry();
            const QRect both = a.intersected(b);
            if (both.width() <= 1 || both.height() <= 1)
                continue;
            // A frame may overlap a control only if the control lies wholly inside it.
            const bool held = (qobject_cast<QGroupBox*>(controls[i]) && a.contains(b))
                || (qobject_cast<QGroupBox*>(controls[j]) && b.contains(a));
            if (!held)
                return controls[i]->objectName() + QStringLiteral(" and ") + controls[j]->objectName();
        }
    return QString();
}

// Empty when each control's caption and text fit within it in its own font
// (a button's with room for its frame, a box's line as tall as the font);
// otherwise the first that does not.
QString unfitting(const QList<QWidget*>& controls)
{
    for (QWidget* control : controls) {
        const QFontMetrics metrics(control->font());
        const QString caption = captionOf(control);
        // A button loses 4 pixels of width for its border and a frame 16, so a caption must fit in
        // what is left.
        int room = control->width();
        if (qobject_cast<QPushButton*>(control))
            room -= 4;
        else if (qobject_cast<QGroupBox*>(control))
            room -= 16;
        if (!caption.isEmpty() && metrics.horizontalAdvance(caption) > room)
            return control->objectName() + QStringLiteral(": \"") + caption + u'"';
        // Buttons, line edits and captioned labels show one line of text, so each must be at least
        // as tall as its font's line height.
        const bool oneLine = qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control)
            || (qobject_cast<QLabel*>(control) && !caption.isEmpty());
        if (oneLine && control->height() < metrics.height())
            return control->objectName() + QStringLiteral(": too low for its font");
    }
    return QString();
}

// Empty when the controls lie whole within `within`, stand apart and fit
// their captions; otherwise the first fault.
QString layoutFault(QWidget* within, const QList<QWidget*>& controls)
{
    // within->rect() starts at 0,0 and a child's geometry is relative to its parent, so the two
    // compare directly for direct children.
    for (QWidget* control : controls)
        if (!within->rect().contains(control->geometry()))
            return control->objectName() + QStringLiteral(" is not whole within ") + within->objectName();
    const QString overlap = overlapping(controls);
    // An overlap is reported before any unfitting caption.
    return overlap.isEmpty() ? unfitting(controls) : overlap;
}

} // namespace

// Most tests share one window built in initTestCase. Tests that change its view, focus or enabled
// states put them back, so later tests see the roster view as after start-up.
class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainControls_data();
    void mainControls();
    void captionsFitTheirControls();
    void framesHoldTheirControls();
    void fontsAndColours();
    void picturesAreDrawnAtTheirSize();
    void keyboardOrder();
    void menuBar();
    void menuShortcutsReachItemsFromTextBoxes_data();
    void menuShortcutsReachItemsFromTextBoxes();
    void enterAndEscapePressNoButton();
    void timerStartsOffAtOneSecond();
    void saveDialogLayout();
    void loadDialogLayout();
    void dialogsOpenOnceWithoutBlocking();
    void screenReadersSeeNamesAndPanelText();
    // Last: each opens windows of its own beside the one above.
    void controlsStandApartInEveryView_data();
    void controlsStandApartInEveryView();
    void maximisedWindowShowsEveryControlWhole();

private:
    // The shared window, created once and destroyed in cleanupTestCase.
    std::unique_ptr<ShowFixture> m_show;
};

void WindowLayoutTest::initTestCase()
{
    // The roster is given as three CRLF-ended lines.
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
    m_show->show();
}

void WindowLayoutTest::cleanupTestCase()
{
    m_show.reset();
}

void WindowLayoutTest::mainControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("accessibleName");

    auto row = [](const char* name, const char* kind, const char* caption, QRect twips, bool shown,
                  bool enabled, const char* accessible) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind)
                            << QString::fromLatin1(caption) << twips << shown << enabled
                            << QString::fromLatin1(accessible);
    };
    // Shown as after start-up: the roster view.
    row("piclevel", "TextPanel", "", QRect(1200, 120, 495, 6375), false, true, "marker panel");
    row("Command3", "QPushButton", "&Total", QRect(1320, 6480, 735, 615), true, true, "Total");
    row("Command2", "QPushButton", "- 10 seconds", QRect(2760, 6840, 1215, 375), true, true, "- 10 seconds");
    row("Command1", "QPushButton", "3 minutes", QRect(2760, 6360, 975, 375), true, true, "3 minutes");
    row("txttime", "QLineEdit", "180", QRect(4200, 6360, 735, 495), true, true, "time box");
    row("cmdstop", "QPushButton", "S&top", QRect(3480, 1800, 1215, 495), true, false, "Stop");
    row("cmdbank", "QPushButton", "&Bank", QRect(2160, 3480, 3855, 495), false, false, "Bank");
    row("wrong", "QPushButton", "&Wrong", QRect(4200, 2880, 1815, 495), false, false, "Wrong");
    row("right", "QPushButton", "&Correct", QRect(2160, 2880, 1815, 495), false, false, "Correct");
    row("picBank", "TextPanel", "", QRect(120, 6480, 1095, 615), true, true, "bank panel");
    row("picbox", "TextPanel", "", QRect(120, 120, 1095, 6345), true, true, "chain panel");
    row("cmdExit", "QPushButton", "E&xit", QRect(4920, 1800, 1215, 495), true, true, "Exit");
    row("cmdStart", "QPushButton", "&Start", QRect(2160, 1800, 1215, 495), true, true, "Start");
    row("Text1", "QLineEdit", "", QRect(2160, 360, 3615, 495), true, true, "player box");
    row("Frame1", "QGroupBox", "Player", QRect(1920, 0, 4215, 1095), true, true, "Player");
    row("Frame2", "QGroupBox", "", QRect(1920, 1560, 4335, 855), true, true, "Round");
    row("Frame3", "QGroupBox", "Outcome", QRect(2040, 2640, 4215, 1455), false, true, "Outcome");
    row("picresult", "TextPanel", "", QRect(1320, 2520, 5175, 3495), true, true, "roster panel");
    row("Frame4", "QGroupBox", "Time", QRect(2520, 6120, 2535, 1215), true, true, "Time");
    row("picOngoing", "TextPanel", "", QRect(6720, 2520, 5175, 3495), false, true, "statistics panel");
    row("imgVelmora", "QLabel", "", QRect(7920, 2760, 3000, 2970), false, true, "host picture");
    row("imgLogo", "QLabel", "", QRect(8280, 0, 2250, 2310), true, true, "logo picture");
    row("Label1", "QLabel", "Seconds", QRect(5280, 6360, 1095, 375), true, true, "Seconds");
    row("Labelbank", "QLabel", "Bank", QRect(360, 7080, 855, 615), true, true, "Bank");
}

void WindowLayoutTest::mainControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(bool, shown);
    QFETCH(bool, enabled);
    QFETCH(QString, accessibleName);

    auto* control = m_show->window().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    // Integer division by 15: Command3 at 1320, 6480, 735 by 615 twips becomes 88, 432, 49 by 41
    // pixels.
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QCOMPARE(control->geometry(), pixels);
    // isHidden checks the control's own flag, so a control counts as shown even if its parent is
    // not visible.
    QCOMPARE(!control->isHidden(), shown);
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->accessibleName(), accessibleName);
    if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), caption);
    else if (auto* box = qobject_cast<QLineEdit*>(control))
        QCOMPARE(box->text(), caption);
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        QCOMPARE(frame->title(), caption);
    else if (auto* label = qobject_cast<QLabel*>(control); label && label->pixmap().isNull())
        QCOMPARE(label->text(), caption);
}

void WindowLayoutTest::controlsStandApartInEveryView_data()
{
    // What the quiz master can bring about: the views of the roster and of a
    // round, each with the logo, the host picture (beside the logo), the
    // statistics panel, or none of them.
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("view");
    // Two views times four choices gives eight rows.
    for (const bool round : {false, true})
        for (const char* view : {"logo", "host", "statistics", "nothing"})
            QTest::addRow("%s, %s", round ? "round" : "roster", view) << round << QString::fromLatin1(view);
}

void WindowLayoutTest::controlsStandApartInEveryView()
{
    QFETCH(bool, round);
    QFETCH(QString, view);
    // Shown, not waited for to become active: the window of the other tests
    // stays open beside it.
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&show.window()));
    MainControls& ui = show.ui();
    // Starting a round shows the Outcome frame, which the roster view hides.
    if (round)
        ui.cmdStart->click();
    // The "logo" row triggers nothing, because the logo item starts ticked. "nothing" triggers
    // that item and so hides the logo.
    if (view == QLatin1String("host"))
        ui.Velmora->trigger();
    else if (view == QLatin1String("statistics"))
        ui.ongoingstats->trigger();
    else if (view == QLatin1String("nothing"))
        ui.logo->trigger();
    QCOMPARE(!ui.Frame3->isHidden(), round);
    QCOMPARE(!ui.imgLogo->isHidden(), view == QLatin1String("logo") || view == QLatin1String("host"));
    QCOMPARE(!ui.imgVelmora->isHidden(), view == QLatin1String("host"));
    QCOMPARE(!ui.picOngoing->isHidden(), view == QLatin1String("statistics"));

    const QList<QWidget*> shown = shownControls(ui.quandrel->centralWidget());
    // Requiring more than ten controls keeps an empty list from passing the overlap check by
    // default.
    QVERIFY(shown.size() > 10);
    const QString overlap = overlapping(shown);
    QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
}

void WindowLayoutTest::captionsFitTheirControls()
{
    QWidget* surface = m_show->ui().quandrel->centralWidget();
    // Unlike shownControls, this takes hidden controls too, so the round-only buttons are measured
    // as well.
    const QList<QWidget*> controls = surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QString unfit = unfitting(controls);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit));
}

void WindowLayoutTest::framesHoldTheirControls()
{
    MainControls& ui = m_show->ui();
    // The frames and their controls are siblings, so containment is checked on geometries in the
    // same space.
    const QList<std::pair<QGroupBox*, QList<QWidget*>>> frames = {
        {ui.Frame1, {ui.Text1}},
        {ui.Frame2, {ui.cmdStart, ui.cmdstop, ui.cmdExit}},
        {ui.Frame3, {ui.right, ui.wrong, ui.cmdbank}},
        {ui.Frame4, {ui.txttime, ui.Command1, ui.Command2}},
    };
    for (const auto& [frame, held] : frames)
        for (QWidget* control : held)
            QVERIFY2(frame->geometry().contains(control->geometry()),
                     qPrintable(frame->objectName() + u' ' + control->objectName()));
}

void WindowLayoutTest::maximisedWindowShowsEveryControlWhole()
{
    // The show runs maximised: there every control, the statistics panel and
    // the pictures included, stands whole within the window.
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    // The window is sized to the screen's available area before it is shown.
    show.window().resize(show.window().screen()->availableGeometry().size());
    show.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&show.window()));
    QWidget* surface = show.ui().quandrel->centralWidget();
    for (QWidget* control : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The control named background is left out of the check.
        if (control->objectName() == QLatin1String("background"))
            continue;
        QVERIFY2(surface->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void WindowLayoutTest::fontsAndColours()
{
    MainControls& ui = m_show->ui();
    QCOMPARE(m_show->window().windowTitle(), QStringLiteral("The Quandrel"));
    // Pixel sizes at 96 to the inch: 8.25 points 11, 12 points 16, 13.5 points 18.
    QCOMPARE(ui.cmdStart->font().pixelSize(), 11);
    QCOMPARE(ui.picresult->fontSize(), 8.25);
    QCOMPARE(ui.picOngoing->fontSize(), 8.25);
    for (TextPanel* large : {ui.piclevel, ui.picbox, ui.picBank})
        QCOMPARE(large->fontSize(), 13.5);
    for (QLineEdit* box : {ui.Text1, ui.txttime}) {
        QCOMPARE(box->font().pixelSize(), 18);
        QCOMPARE(box->alignment(), Qt::AlignCenter);
    }
    for (QLabel* label : {ui.Label1, ui.Labelbank})
        QCOMPARE(label->font().pixelSize(), 16);
    // Every widget in the window, the menus included, must use plain text.
    for (QWidget* control : m_show->window().findChildren<QWidget*>()) {
        QVERIFY2(!control->font().bold() && !control->font().italic(), qPrintable(control->objectName()));
    }
    QCOMPARE(ui.picbox->palette().color(QPalette::Window), QColor(128, 128, 255));
    QCOMPARE(ui.picBank->palette().color(QPalette::Window), QColor(192, 192, 255));
    QCOMPARE(ui.Labelbank->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void WindowLayoutTest::picturesAreDrawnAtTheirSize()
{
    MainControls& ui = m_show->ui();
    QCOMPARE(ui.imgLogo->pixmap().size(), QSize(150, 154));
    QCOMPARE(ui.imgVelmora->pixmap().size(), QSize(200, 198));
    QVERIFY(m_show->window().windowIcon().availableSizes().contains(QSize(32, 32)));
}

void WindowLayoutTest::keyboardOrder()
{
    MainControls& ui = m_show->ui();
    // Hidden and disabled widgets are passed over by Tab, so the round view is shown and every
    // round control is enabled to put them all in the chain.
    ShowPlayView(m_show->screen());
    ui.picresult->show();
    ui.picOngoing->show();
    ui.cmdstop->setEnabled(true);
    for (QPushButton* answer : {ui.right, ui.wrong, ui.cmdbank})
        answer->setEnabled(true);
    const QList<QWidget*> expected = {ui.Text1, ui.cmdStart, ui.cmdExit, ui.picbox, ui.picBank,
                                      ui.right, ui.wrong, ui.cmdbank, ui.cmdstop, ui.picresult,
                                      ui.txttime, ui.Command1, ui.Command2, ui.Command3,
                                      ui.picOngoing, ui.piclevel};
    ui.Text1->setFocus();
    // Text1 already has focus, so the walk starts at the second entry, each Tab moving on from
    // wherever focus now is.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
    // Undoes the changes above so later tests find the roster view with the round controls
    // disabled.
    ui.picOngoing->hide();
    ui.cmdstop->setEnabled(false);
    for (QPushButton* answer : {ui.right, ui.wrong, ui.cmdbank})
        answer->setEnabled(false);
    ShowRosterView(m_show->screen());
    ui.Text1->setFocus();
}

void WindowLayoutTest::menuBar()
{
    QMenuBar* bar = m_show->window().menuBar();
    QStringList titles;
    for (QAction* top : bar->actions())
        titles.append(top->text());
    // The Round menu has its own test (test_round_menu).
    titles.removeOne(QStringLiteral("Round"));
    QCOMPARE(titles, (QStringList{"Players", "Saved", "View", "About"}));
    // About is a plain item on the bar with no menu of its own.
    QCOMPARE(bar->actions().last()->menu(), nullptr);
    QCOMPARE(bar->actions().last()->objectName(), QStringLiteral("About"));

    struct Item { const char* menu; const char* name; const char* caption; const char* keys; bool checkable; bool ticked; };
    const Item items[] = {
        {"people", "peopleset", "Set Players", "Ctrl+S", false, false},
        {"people", "peopleadd", "Add Player", "Ctrl+A", false, false},
        {"people", "peopleremove", "Remove Player", "Ctrl+R", false, false},
        {"people", "peopleview", "View Player List", "Ctrl+L", false, false},
        {"saved", "loadplayerlist", "Load Player List", "", false, false},
        {"saved", "saveplayerlist", "Save Player List", "", false, false},
        {"statistics", "logo", "Logo", "", true, true},
        {"statistics", "Velmora", "Velmora", "", true, false},
        {"statistics", "ongoingstats", "Ongoing Stats", "", true, false},
    };
    // The expected captions are gathered per menu title in table order, to compare with each
    // menu's items up to its first separator.
    QHash<QString, QStringList> captions;
    for (const Item& item : items) {
        auto* menu = m_show->window().findChild<QMenu*>(QLatin1String(item.menu));
        QVERIFY(menu);
        captions[menu->title()].append(QString::fromLatin1(item.caption));
        QAction* action = nullptr;
        for (QAction* candidate : menu->actions())
            if (candidate->objectName() == QLatin1String(item.name))
                action = candidate;
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), QString::fromLatin1(item.caption));
        // An empty key string gives an empty sequence, so those items must have no shortcut.
        QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(item.keys)));
        QCOMPARE(action->isCheckable(), item.checkable);
        QCOMPARE(action->isChecked(), item.ticked);
    }
    for (const QString& title : {QStringLiteral("Players"), QStringLiteral("Saved"), QStringLiteral("View")}) {
        QStringList shownCaptions;
        // Maps each shown title back to the object name of its menu.
        for (QAction* action : m_show->window().findChild<QMenu*>(
                 title == QLatin1String("Players") ? "people" : title == QLatin1String("Saved") ? "saved" : "statistics")
                 ->actions()) {
            // Items added to the program since stand after a separator.
            if (action->isSeparator())
                break;
            shownCaptions.append(action->text());
        }
        QCOMPARE(shownCaptions, captions[title]);
    }
}

void WindowLayoutTest::menuShortcutsReachItemsFromTextBoxes_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    // Three focus targets times four shortcuts gives twelve rows.
    for (const char* focus : {"Text1", "txttime", "cmdStart"}) {
        QTest::addRow("%s Ctrl+S", focus) << QString::fromLatin1(focus) << "peopleset" << int(Qt::Key_S);
        QTest::addRow("%s Ctrl+A", focus) << QString::fromLatin1(focus) << "peopleadd" << int(Qt::Key_A);
        QTest::addRow("%s Ctrl+R", focus) << QString::fromLatin1(focus) << "peopleremove" << int(Qt::Key_R);
        QTest::addRow("%s Ctrl+L", focus) << QString::fromLatin1(focus) << "peopleview" << int(Qt::Key_L);
    }
}

void WindowLayoutTest::menuShortcutsReachItemsFromTextBoxes()
{
    QFETCH(QString, focus);
    QFETCH(QString, item);
    QFETCH(int, key);
    auto* target = m_show->window().findChild<QWidget*>(focus);
    auto* action = m_show->window().findChild<QAction*>(item);
    QVERIFY(target && action);
    // The window must be active before the shortcuts can reach the menu items.
    QVERIFY(QTest::qWaitForWindowActive(&m_show->window()));
    target->setFocus();
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.size(), 1);
    // Ctrl+A in a line edit would otherwise select its text, so no selection shows that the
    // shortcut reached the menu item first.
    if (auto* box = qobject_cast<QLineEdit*>(target))
        QVERIFY(!box->hasSelectedText());
}

void WindowLayoutTest::enterAndEscapePressNoButton()
{
    QPushButton* start = m_show->ui().cmdStart;
    start->setFocus();
    QSignalSpy clicked(start, &QPushButton::clicked);
    QTest::keyClick(start, Qt::Key_Return);
    QTest::keyClick(start, Qt::Key_Enter);
    QTest::keyClick(start, Qt::Key_Escape);
    QCOMPARE(clicked.size(), 0);
    // No button is default or auto-default, so Return or Enter pressed in any focused control
    // clicks nothing.
    for (QPushButton* button : m_show->window().findChildren<QPushButton*>())
        QVERIFY(!button->isDefault() && !button->autoDefault());
    // Focus goes back to Text1, as later tests expect.
    m_show->ui().Text1->setFocus();
}

void WindowLayoutTest::timerStartsOffAtOneSecond()
{
    QTimer* clock = m_show->ui().Timer1;
    QCOMPARE(clock->objectName(), QStringLiteral("Timer1"));
    QVERIFY(!clock->isActive());
    QCOMPARE(clock->interval(), 1000);
    // The timer is stopped, with a one-second interval and precise timing.
    QCOMPARE(clock->timerType(), Qt::PreciseTimer);
}

void WindowLayoutTest::saveDialogLayout()
{
    // openSaveForm opens the dialog and hands it back, and lists() keeps track of it until it
    // closes.
    SaveForm* form = m_show->window().lists().openSaveForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    const SaveFormControls& ui = form->controls();
    QCOMPARE(form->windowTitle(), QStringLiteral("Save"));
    QCOMPARE(form->size(), QSize(330, 197));
    QCOMPARE(ui.picPath->geometry(), QRect(0, 168, 329, 25));
    QCOMPARE(ui.cmdcancel->geometry(), QRect(240, 128, 81, 33));
    QCOMPARE(ui.cmdsave->geometry(), QRect(152, 128, 81, 33));
    QCOMPARE(ui.Dir1->geometry(), QRect(8, 8, 137, 156));
    QCOMPARE(ui.txtname->geometry(), QRect(160, 88, 137, 25));
    QCOMPARE(ui.Label1->geometry(), QRect(152, 48, 89, 25));
    // The folder list on the left; on its right the name under its label,
    // then Save beside Cancel; the path line along the bottom, as wide as the
    // dialog.
    const QList<QWidget*> shown = shownControls(form);
    // The six controls checked by geometry above are all shown and nothing more.
    QCOMPARE(shown.size(), 6);
    const QString fault = layoutFault(form, shown);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    for (QWidget* right : {static_cast<QWidget*>(ui.Label1), static_cast<QWidget*>(ui.txtname),
                           static_cast<QWidget*>(ui.cmdsave)})
        QVERIFY2(ui.Dir1->geometry().right() < right->geometry().left(), qPrintable(right->objectName()));
    QVERIFY(ui.Label1->geometry().bottom() < ui.txtname->geometry().top());
    QVERIFY(ui.txtname->geometry().bottom() < ui.cmdsave->geometry().top());
    QCOMPARE(ui.cmdsave->geometry().top(), ui.cmdcancel->geometry().top());
    QVERIFY(ui.cmdsave->geometry().right() < ui.cmdcancel->geometry().left());
    for (QWidget* above : shown)
        if (above != ui.picPath)
            QVERIFY2(above->geometry().bottom() < ui.picPath->geometry().top(), qPrintable(above->objectName()));
    // The path line may fall short of the dialog's width by at most two pixels: 329 against 330.
    QVERIFY(ui.picPath->width() >= form->width() - 2);
    QCOMPARE(ui.cmdsave->text(), QStringLiteral("Save"));
    QCOMPARE(ui.cmdcancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(ui.Label1->text(), QStringLiteral("Name"));
    QCOMPARE(ui.txtname->text(), QString());
    QCOMPARE(ui.picPath->text(), QString());
    // The folder list starts in the cleaned current directory.
    QCOMPARE(ui.Dir1->path(), QDir::cleanPath(QDir::currentPath()));
    QCOMPARE(QApplication::focusWidget(), ui.txtname);
    QCOMPARE(ui.txtname->accessibleName(), QStringLiteral("name box"));
    QCOMPARE(ui.Dir1->accessibleName(), QStringLiteral("folder list"));
    QCOMPARE(ui.picPath->accessibleName(), QStringLiteral("path line"));
    form->close();
    // Polls until lists() no longer holds a save form after the close.
    QTRY_VERIFY(!m_show->window().lists().saveForm());
}

void WindowLayoutTest::loadDialogLayout()
{
    LoadForm* form = m_show->window().lists().openLoadForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
    const LoadFormControls& ui = form->controls();
    QCOMPARE(form->windowTitle(), QStringLiteral("Load"));
    QCOMPARE(form->size(), QSize(323, 171));
    QCOMPARE(ui.File1->geometry(), QRect(152, 16, 137, 97));
    QCOMPARE(ui.cmdload->geometry(), QRect(64, 128, 81, 33));
    QCOMPARE(ui.cmdcancel->geometry(), QRect(152, 128, 81, 33));
    QCOMPARE(ui.Dir1->geometry(), QRect(16, 16, 113, 96));
    // The folder list beside the file list, Load beside Cancel below them.
    const QList<QWidget*> shown = shownControls(form);
    QCOMPARE(shown.size(), 4);
    const QString fault = layoutFault(form, shown);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(ui.Dir1->geometry().right() < ui.File1->geometry().left());
    QCOMPARE(ui.cmdload->geometry().top(), ui.cmdcancel->geometry().top());
    QVERIFY(ui.cmdload->geometry().right() < ui.cmdcancel->geometry().left());
    for (QWidget* list : {static_cast<QWidget*>(ui.Dir1), static_cast<QWidget*>(ui.File1)})
        QVERIFY(list->geometry().bottom() < ui.cmdload->geometry().top());
    QCOMPARE(ui.File1->pattern(), QStringLiteral("*.txt"));
    // The file list shows the folder the folder list is in.
    QCOMPARE(ui.File1->path(), ui.Dir1->path());
    QCOMPARE(ui.File1->selectedName(), QString());
    QCOMPARE(QApplication::focusWidget(), ui.Dir1);
    QCOMPARE(ui.File1->accessibleName(), QStringLiteral("file list"));
    form->close();
    QTRY_VERIFY(!m_show->window().lists().loadForm());
}

void WindowLayoutTest::dialogsOpenOnceWithoutBlocking()
{
    ListDialogs& lists = m_show->window().lists();
    SaveForm* first = lists.openSaveForm();
    first->controls().txtname->setText(QStringLiteral("Heats"));
    // A second open returns the same dialog with the typed name kept, not a new one.
    QCOMPARE(lists.openSaveForm(), first);
    QCOMPARE(first->controls().txtname->text(), QStringLiteral("Heats"));
    QVERIFY(first->isVisible());
    // The main window stays usable while the dialog is open.
    QVERIFY(!first->isModal());
    QVERIFY(m_show->window().isEnabled());

    // The guarded pointer turns null once the dialog is destroyed, which Cancel brings about.
    QPointer<SaveForm> closed = first;
    first->controls().cmdcancel->click();
    QTRY_VERIFY(closed.isNull());
    SaveForm* again = lists.openSaveForm();
    // After Cancel, opening again gives a fresh dialog with an empty name.
    QCOMPARE(again->controls().txtname->text(), QString());
    again->close();
    QTRY_VERIFY(!lists.saveForm());
}

void WindowLayoutTest::screenReadersSeeNamesAndPanelText()
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_show->window());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("The Quandrel"));

    QAccessibleInterface* roster = QAccessible::queryAccessibleInterface(m_show->ui().picresult);
    QVERIFY(roster && roster->textInterface());
    QCOMPARE(roster->text(QAccessible::Name), QStringLiteral("roster panel"));
    // Screen readers read the roster panel's lines joined by newlines, in roster order.
    QCOMPARE(roster->textInterface()->text(0, roster->textInterface()->characterCount()),
             QStringLiteral("Dee\nRaj\nLou"));

    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(m_show->ui().cmdStart);
    QCOMPARE(start->text(QAccessible::Name), QStringLiteral("Start"));
    QCOMPARE(start->role(), QAccessible::Button);
}

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
