// What the console tells the quiz master at a glance: the clock's pause and
// the last Undo or Redo, found as a screen reader finds them; access keys that
// type nothing, and Alt+T as the key sheet tells it; the two statistics tables keeping every figure under its
// heading whatever the name, with the weakest and the strongest rows marked;
// no table left over for a roster that has gone; and the audience display
// opening beside the console on one screen.
#include "audience/AudiencePlacement.h"
#include "console/UndoNote.h"
#include <QSignalSpy>
#include "controls/PanelFont.h"
#include "controls/TextPanel.h"
#include "dialogs/ShortcutSheet.h"
#include "support/ShowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The first object below `root` in the accessibility tree with that name.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->text(QAccessible::Name) == name)
        return root;
    for (int child = 0; child < root->childCount(); ++child)
        if (QAccessibleInterface* found = findAccessible(root->child(child), name))
            return found;
    return nullptr;
}

// Shown to a screen reader: in the tree and not invisible.
bool shownToReaders(QWidget* window, const QString& name)
{
    QAccessibleInterface* found = findAccessible(QAccessible::queryAccessibleInterface(window), name);
    return found && !found->state().invisible;
}

const QString kLongName = QStringLiteral("Maximilian Worthingt"); // 20 characters

} // namespace

class ConsoleStateTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pausedMarkShowsOnlyWhilePaused();
    void undoNoteSaysWhatWasTakenBack();
    void hiddenOrGreyedAccessKeysTypeNothing_data();
    void hiddenOrGreyedAccessKeysTypeNothing();
    void sharedAltTReachesWhatTheSheetSays();
    void tablesKeepTheirColumns_data();
    void tablesKeepTheirColumns();
    void namesThatFitAreLeftAlone();
    void weakestAndStrongestRowsAreMarked();
    void rosterChangeClearsTheLeftoverTable();
    void audienceDisplayOpensBesideTheConsole();

private:
    QTemporaryDir m_config;
};

void ConsoleStateTest::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

void ConsoleStateTest::pausedMarkShowsOnlyWhilePaused()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    QWidget* window = &show.window();
    QVERIFY(!shownToReaders(window, QStringLiteral("clock paused")));
    show.ui().cmdStart->click();
    QVERIFY(!shownToReaders(window, QStringLiteral("clock paused")));
    show.ui().pauseclock->trigger();
    QVERIFY(shownToReaders(window, QStringLiteral("clock paused")));
    // Beside the time box, large and red.
    QLabel* mark = show.ui().pausemark;
    QCOMPARE(mark->geometry().top(), show.ui().txttime->geometry().top() - 16);
    QVERIFY(mark->geometry().left() > show.ui().Label1->geometry().right());
    QVERIFY(mark->font().pixelSize() > show.ui().txttime->font().pixelSize());
    QCOMPARE(mark->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    show.ui().pauseclock->trigger();
    QVERIFY(!shownToReaders(window, QStringLiteral("clock paused")));
    // Stopped while paused: the mark goes with the pause.
    show.ui().pauseclock->trigger();
    show.ui().cmdstop->click();
    QVERIFY(!shownToReaders(window, QStringLiteral("clock paused")));
}

void ConsoleStateTest::undoNoteSaysWhatWasTakenBack()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    QWidget* window = &show.window();
    show.ui().cmdStart->click();
    show.ui().right->click();
    QVERIFY(!shownToReaders(window, QStringLiteral("undo note")));
    show.ui().undo->trigger();
    QVERIFY(shownToReaders(window, QStringLiteral("undo note")));
    QCOMPARE(show.ui().undonote->text(), QStringLiteral("Undone: Correct for Dee"));
    QAccessibleInterface* note = findAccessible(QAccessible::queryAccessibleInterface(window), QStringLiteral("undo note"));
    QCOMPARE(note->text(QAccessible::Description), QStringLiteral("Undone: Correct for Dee"));
    show.ui().redo->trigger();
    QCOMPARE(show.ui().undonote->text(), QStringLiteral("Redone: Correct for Dee"));
    // Gone after about three seconds, counted from the last step.
    QTest::qWait(UndoNote::kShownFor - 500);
    QVERIFY(shownToReaders(window, QStringLiteral("undo note")));
    QTRY_VERIFY_WITH_TIMEOUT(!shownToReaders(window, QStringLiteral("undo note")), 2000);
}

void ConsoleStateTest::hiddenOrGreyedAccessKeysTypeNothing_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    for (const char* box : {"txttime", "Text1"}) {
        QTest::addRow("between rounds, %s, Alt+C", box) << false << box << int(Qt::Key_C);
        QTest::addRow("between rounds, %s, Alt+W", box) << false << box << int(Qt::Key_W);
        QTest::addRow("between rounds, %s, Alt+B", box) << false << box << int(Qt::Key_B);
        QTest::addRow("between rounds, %s, Alt+Q", box) << false << box << int(Qt::Key_Q);
        QTest::addRow("running, %s, Alt+S", box) << true << box << int(Qt::Key_S);
    }
}

void ConsoleStateTest::hiddenOrGreyedAccessKeysTypeNothing()
{
    QFETCH(bool, running);
    QFETCH(QString, box);
    QFETCH(int, key);
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    if (running)
        show.ui().cmdStart->click();
    auto* typed = show.window().findChild<QLineEdit*>(box);
    typed->setFocus();
    typed->setText(QStringLiteral("30"));
    QTest::keyClick(typed, Qt::Key(key), Qt::AltModifier);
    QTest::keyClick(typed, Qt::Key(key), Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(typed->text(), QStringLiteral("30"));
    // Plain letters still type.
    QTest::keyClick(typed, Qt::Key_5);
    QCOMPARE(typed->text(), QStringLiteral("305"));
}

void ConsoleStateTest::sharedAltTReachesWhatTheSheetSays()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    QSignalSpy total(show.ui().Command3, &QPushButton::clicked);
    QSignalSpy stop(show.ui().cmdstop, &QPushButton::clicked);
    // Before the first round Stop is greyed: Alt+T is Total's alone.
    show.ui().txttime->setFocus();
    QTest::keyClick(show.ui().txttime, Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(total.count(), 1);
    QCOMPARE(show.ui().txttime->text(), QStringLiteral("180"));
    // Once both are usable the key presses neither: it moves the focus
    // between them, and Space presses the one that has it.
    show.ui().cmdStart->click();
    show.ui().Text1->setFocus();
    QTest::keyClick(show.ui().Text1, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), show.ui().cmdstop);
    QTest::keyClick(show.ui().cmdstop, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), show.ui().Command3);
    QTest::qWait(300);
    QCOMPARE(total.count(), 1);
    QCOMPARE(stop.count(), 0);
    QVERIFY(!show.ui().cmdStart->isEnabled());

    // The F1 sheet says so, with the keys no item or button shows.
    show.ui().shortcuts->trigger();
    ShortcutSheet* sheet = show.window().shortcutSheet();
    QTRY_VERIFY(sheet && sheet->isVisible());
    QCOMPARE(sheet->notes()->accessibleName(), QStringLiteral("notes on keys"));
    const QString notes = sheet->notes()->text();
    for (const char* said : {"Alt+T presses Total", "moves the focus between Stop and Total", "F11", "Esc",
                             "double-click", "Ctrl+A is Add Player", "Zoom In"})
        QVERIFY2(notes.contains(QLatin1String(said)), said);
    sheet->close();
}

void ConsoleStateTest::tablesKeepTheirColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("Ongoing Stats") << "picOngoing";
    QTest::newRow("round end") << "picresult";
}

void ConsoleStateTest::tablesKeepTheirColumns()
{
    QFETCH(QString, table);
    ShowFixture show(CrLfLines({"Dee", kLongName, "Lou"}));
    show.show();
    show.ui().cmdStart->click();
    show.ui().right->click();
    show.ui().right->click();
    if (table == QLatin1String("picresult"))
        show.ui().cmdstop->click();
    auto* panel = show.window().findChild<TextPanel*>(table);
    const QList<PanelLine>& lines = panel->lines();
    QCOMPARE(lines.size(), 6);
    const PanelLine& heading = lines[0];
    const PanelLine& row = lines[4];
    QCOMPARE(row.items[0], kLongName);
    // Every figure under its heading.
    QCOMPARE(row.zones, heading.zones);
    QCOMPARE(row.lefts, heading.lefts);
    // The name painted short enough to leave a blank before the next zone.
    QCOMPARE(row.drawn.size(), row.items.size());
    QVERIFY(row.drawn[0].endsWith(u'…'));
    QVERIFY(kLongName.startsWith(row.drawn[0].chopped(1)));
    const PanelFace& face = CachedPanelFace(row.pointSize, row.bold);
    QVERIFY(face.textWidth(row.drawn[0]) + face.metrics.horizontalAdvance(u' ') <= row.lefts[1]);
    QCOMPARE(row.drawn.mid(1), row.items.mid(1));
    // Screen readers read the whole name.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(panel);
    QVERIFY(reader->text(QAccessible::Value).contains(kLongName));
}

void ConsoleStateTest::namesThatFitAreLeftAlone()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    show.ui().cmdStart->click();
    show.ui().cmdstop->click();
    for (TextPanel* panel : {show.ui().picOngoing, show.ui().picresult})
        for (const PanelLine& line : panel->lines())
            QVERIFY2(line.drawn.isEmpty(), qPrintable(line.text()));
    // Any other panel prints a long name whole, pushing what follows it.
    TextPanel plain;
    plain.PrintLine({kLongName, PanelItem::Number(3)});
    QVERIFY(plain.lines().first().drawn.isEmpty());
    QCOMPARE(plain.lines().first().zones, (QList<int>{0, 2}));
}

void ConsoleStateTest::weakestAndStrongestRowsAreMarked()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    show.ui().cmdStart->click();
    show.ui().right->click(); // Dee
    show.ui().wrong->click(); // Raj
    const QHash<qsizetype, QColor> ongoing = show.ui().picOngoing->lineColours();
    QCOMPARE(ongoing.size(), 2);
    QCOMPARE(ongoing.value(3), QColor(0, 112, 0)); // Dee, the strongest
    QCOMPARE(ongoing.value(4), QColor(192, 0, 0)); // Raj, the lowest link strength
    show.ui().cmdstop->click();
    QCOMPARE(show.ui().picresult->lineColours(), ongoing);
    // The text stays as printed.
    QCOMPARE(show.ui().picresult->lines()[4].items[0], QStringLiteral("Raj"));
    // The roster listed again: no marks.
    show.ui().peopleview->trigger();
    QVERIFY(show.ui().picresult->lineColours().isEmpty());
}

void ConsoleStateTest::rosterChangeClearsTheLeftoverTable()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    show.ui().cmdStart->click();
    show.ui().right->click();
    show.ui().cmdstop->click();
    show.ui().ongoingstats->trigger();
    QCOMPARE(show.ui().picOngoing->lines().size(), 5);
    // Listing the same roster leaves the table.
    show.ui().peopleview->trigger();
    QCOMPARE(show.ui().picOngoing->lines().size(), 5);
    // A new roster: the table printed for the old names goes.
    show.messages().answers({QStringLiteral("2"), QStringLiteral("Ann"), QStringLiteral("Bob")});
    show.ui().peopleset->trigger();
    QCOMPARE(show.names(), (QStringList{"Ann", "Bob"}));
    QVERIFY(show.ui().picOngoing->lines().isEmpty());
    // The next round start prints the table as it always has.
    show.ui().cmdStart->click();
    QCOMPARE(show.ui().picOngoing->lines().size(), 5);
    QCOMPARE(show.ui().picOngoing->lines()[3].items[0], QStringLiteral("Ann"));
}

void ConsoleStateTest::audienceDisplayOpensBesideTheConsole()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QRect controls(area.topLeft(), QSize(area.width() / 2, area.height() * 2 / 3));
    const QRect beside = PlaceBeside(screen, controls);
    QVERIFY(area.contains(beside));
    QVERIFY(!beside.intersects(controls));
    QVERIFY(std::abs(beside.width() * 9 - beside.height() * 16) <= 16);
    QVERIFY(beside.width() >= 320 && beside.width() <= 1280);
    // One screen and nothing kept: beside the console's controls.
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    const QRect laidOut = ControlsArea(&show.window());
    QVERIFY(!laidOut.isEmpty());
    QCOMPARE(laidOut.topLeft(), show.window().centralWidget()->mapToGlobal(QPoint(0, 0)));
    const AudienceOpening opening = ChooseAudienceOpening(std::nullopt, screen, controls);
    QCOMPARE(opening.windowed, beside);
    QVERIFY(!opening.fullScreen);
    // No room beside them: the usual place.
    QCOMPARE(PlaceBeside(screen, area), DefaultWindowedPlace(screen));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    ConsoleStateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_console_state.moc"
