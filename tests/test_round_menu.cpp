// The Round menu on the real window: its place and items, its keys from
// anywhere in the window, Undo and Redo played at random points of a round
// putting every panel and box back as screen readers read them, the items'
// texts, and the Keyboard Shortcuts window that lists every key.
#include "feed/ShowFeed.h"
#include "state/ShowState.h"
#include "support/ShowFixture.h"
#include "dialogs/KeyList.h"
#include "dialogs/ShortcutSheet.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// What the window shows: every text panel as screen readers read it and as it
// is printed (fonts too), both boxes, and which controls show and are enabled.
struct Seen {
    // One accessible Value text per panel, in the order see() lists the panels.
    QStringList panels;
    // What each panel prints, fonts included, in the same order as panels.
    QList<PanelPrint> prints;
    QString playerBox;
    QString timeBox;
    // A visible flag then an enabled flag for each of the eight controls see() lists, so sixteen
    // entries.
    QList<bool> controls;

    // Member-wise comparison, so any one differing text, print, box or flag makes two snapshots
    // unequal.
    bool operator==(const Seen& other) const = default;
};

// Reads the panels and the player box through the accessibility interface, so the check sees what
// a screen reader would get rather than the widgets' own getters.
Seen see(MainControls& ui)
{
    Seen seen;
    for (TextPanel* panel : {ui.picbox, ui.piclevel, ui.picBank, ui.picOngoing, ui.picresult}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(panel);
        seen.panels.append(reader->text(QAccessible::Value));
        seen.prints.append(panel->printed());
    }
    seen.playerBox = QAccessible::queryAccessibleInterface(ui.Text1)->text(QAccessible::Value);
    seen.timeBox = ui.txttime->text();
    for (QWidget* control : std::initializer_list<QWidget*>{ui.right, ui.wrong, ui.cmdbank, ui.cmdstop, ui.cmdStart,
                                                            ui.picOngoing, ui.piclevel, ui.picresult})
        seen.controls << control->isVisible() << control->isEnabled();
    return seen;
}

// Builds a failure message naming the first part that differs: panels first, then the player box,
// the time box and the controls. It relies on both snapshots coming from see(), so both hold five
// panels.
QByteArray difference(const Seen& a, const Seen& b)
{
    // Labels for the panels, in the same order as the loop in see().
    const char* names[] = {"chain panel", "marker panel", "bank panel", "statistics panel", "roster panel"};
    for (qsizetype i = 0; i < a.panels.size(); ++i)
        if (a.panels[i] != b.panels[i] || a.prints[i] != b.prints[i])
            return QByteArray(names[i]) + ":\n" + a.panels[i].toUtf8() + "\n--- expected ---\n" + b.panels[i].toUtf8();
    if (a.playerBox != b.playerBox)
        return "player box: " + a.playerBox.toUtf8() + " / " + b.playerBox.toUtf8();
    if (a.timeBox != b.timeBox)
        return "time box";
    // Returns "nothing" when every part matches.
    return a.controls != b.controls ? "controls" : "nothing";
}

// A running round on the window, shown, with the statistics panel on.
struct WindowRound {
    ShowFixture show;

    // The window is shown before the round starts so visibility checks mean something. The
    // messages from the start are cleared so a test counts only its own.
    explicit WindowRound(const QStringList& names) : show(CrLfLines(names))
    {
        show.show();
        ui().ongoingstats->trigger();
        ui().cmdStart->click();
        show.messages().clear();
    }
    MainControls& ui() { return show.ui(); }
};

} // namespace

class RoundMenuTest : public QObject {
    Q_OBJECT
private slots:
    void roundMenuStandsBetweenSavedAndView();
    void keysReachTheItemsFromAnywhere_data();
    void keysReachTheItemsFromAnywhere();
    void boxKeepsItsOwnUndoWhenThereIsNothingToUndo();
    void undoAndRedoAtRandomPointsPutBackWhatWasShown_data();
    void undoAndRedoAtRandomPointsPutBackWhatWasShown();
    void itemsSayWhatTheyWouldDo();
    void sheetListsEveryKey();
    void sheetClosesWithEscapeAndLeavesTheRound();
};

// Checks the menu bar before any round. Each item is encoded as name=text=keys=flags, where the
// flags are c for checkable and e for enabled. Undo and Redo get "*" for keys because their keys
// vary by desktop and are checked below. With no round running, only Keyboard Shortcuts is
// enabled.
void RoundMenuTest::roundMenuStandsBetweenSavedAndView()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QStringList titles;
    for (QAction* top : show.window().menuBar()->actions())
        titles.append(top->text());
    QCOMPARE(titles.mid(0, 4), (QStringList{"Players", "Saved", "Round", "View"}));

    auto* round = show.window().findChild<QMenu*>(QStringLiteral("round"));
    QVERIFY(round);
    QCOMPARE(round->title(), QStringLiteral("Round"));
    QStringList items;
    for (QAction* item : round->actions())
        if (!item->isSeparator())
            items.append(item->objectName() + u'=' + item->text() + u'='
                         + (item == show.ui().undo || item == show.ui().redo
                                ? QStringLiteral("*")
                                : QKeySequence::listToString(item->shortcuts()))
                         + u'=' + (item->isCheckable() ? u'c' : u'-') + (item->isEnabled() ? u'e' : u'-'));
    // Undo, Redo and Skip Question start disabled. Pause Clock is checkable.
    QCOMPARE(items, (QStringList{"undo=Undo=*=--", "redo=Redo=*=--", "skipquestion=Skip Question==--",
                                 "pauseclock=Pause Clock=Ctrl+P=c-",
                                 "shortcuts=Keyboard Shortcuts=F1=-e"}));

    // Undo and Redo: the desktop's own keys, the first of them shown in the
    // menu, and on every desktop Ctrl+Z, and Ctrl+Shift+Z and Ctrl+Y.
    const struct {
        QAction* item;
        QKeySequence::StandardKey standard;
        QList<QKeySequence> always;
    } standards[] = {
        {show.ui().undo, QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {show.ui().redo, QKeySequence::Redo,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}},
    };
    // Three checks per item. The first key equals the desktop's first binding, so that is the one
    // the menu shows. Every desktop binding and every fixed key is present. The set size matching
    // the list size means no key is listed twice, for example Ctrl+Z where the desktop's Undo
    // binding already is Ctrl+Z.
    for (const auto& [item, standard, always] : standards) {
        const QList<QKeySequence> keys = item->shortcuts();
        const QList<QKeySequence> desktops = QKeySequence::keyBindings(standard);
        QVERIFY(!desktops.isEmpty());
        QCOMPARE(keys.first(), desktops.first());
        for (const QKeySequence& key : desktops + always)
            QVERIFY2(keys.contains(key), qPrintable(item->text() + u' ' + key.toString()));
        QCOMPARE(QSet<QKeySequence>(keys.begin(), keys.end()).size(), keys.size());
    }
}

// Builds one row per focus widget and key. The desktop's bindings repeat some fixed keys, so their
// row names carry an "(Undo)" or "(Redo)" suffix to stay distinct.
void RoundMenuTest::keysReachTheItemsFromAnywhere_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    for (const char* focus : {"Text1", "txttime", "cmdstop", "picOngoing"}) {
        const QString where = QString::fromLatin1(focus);
        QTest::addRow("%s Ctrl+Z", focus) << where << "undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
        QTest::addRow("%s Ctrl+Shift+Z", focus) << where << "redo" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::addRow("%s Ctrl+Y", focus) << where << "redo" << QKeySequence(Qt::CTRL | Qt::Key_Y);
        QTest::addRow("%s Ctrl+P", focus) << where << "pauseclock" << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::addRow("%s F1", focus) << where << "shortcuts" << QKeySequence(Qt::Key_F1);
        // The desktop's own keys for Undo and Redo.
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Undo))
            QTest::addRow("%s %s (Undo)", focus, qPrintable(key.toString())) << where << "undo" << key;
        for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo))
            QTest::addRow("%s %s (Redo)", focus, qPrintable(key.toString())) << where << "redo" << key;
    }
}

// Presses each key with focus in a line edit, a button or a panel, and expects the mapped action
// to fire exactly once.
void RoundMenuTest::keysReachTheItemsFromAnywhere()
{
    QFETCH(QString, focus);
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    WindowRound round({"Dee", "Raj"});
    MainControls& ui = round.ui();
    // Something to undo and something to redo.
    ui.right->click();
    ui.right->click();
    ui.undo->trigger();
    QVERIFY(ui.undo->isEnabled() && ui.redo->isEnabled() && ui.pauseclock->isEnabled());

    auto* target = round.show.window().findChild<QWidget*>(focus);
    auto* action = round.show.window().findChild<QAction*>(item);
    QVERIFY(target && action);
    target->setFocus();
    QVERIFY(target->hasFocus());
    QSignalSpy triggered(action, &QAction::triggered);
    // The player box and the time box are line edits with their own Ctrl+Z, so exactly one trigger
    // shows that the window's action takes the key rather than the box.
    QTest::keySequence(target, keys);
    QCOMPARE(triggered.size(), 1);
    if (item == QLatin1String("pauseclock"))
        QVERIFY(round.show.window().progress().clockPaused);
}

// No round is running, so the window's Undo is disabled and Ctrl+Z falls to the line edit's own
// undo. That undo restores the text from before "45" was typed.
void RoundMenuTest::boxKeepsItsOwnUndoWhenThereIsNothingToUndo()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    QLineEdit* box = show.ui().txttime;
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("45"));
    QSignalSpy undone(show.ui().undo, &QAction::triggered);
    QTest::keySequence(box, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(undone.size(), 0);
    QCOMPARE(box->text(), QStringLiteral("180"));
}

// Each seed fixes the dice, so a failing game repeats exactly.
void RoundMenuTest::undoAndRedoAtRandomPointsPutBackWhatWasShown_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("seed");
    QTest::newRow("3 players") << QStringList{"Dee", "Raj", "Lou"} << 3;
    QTest::newRow("20 players") << TwentyNames() << 20;
    QTest::newRow("20 players, another game") << TwentyNames() << 2020;
}

// Plays 150 random moves and keeps history as a linear undo stack. Each undo or redo must bring
// back exactly the snapshot recorded for that step and publish exactly one feed change.
void RoundMenuTest::undoAndRedoAtRandomPointsPutBackWhatWasShown()
{
    QFETCH(QStringList, names);
    QFETCH(int, seed);
    WindowRound round(names);
    MainControls& ui = round.ui();
    // Held, so that the time box stands still while the panels are compared.
    ui.pauseclock->trigger();
    // Counts feed publications so each undo or redo can be checked to publish exactly once.
    QSignalSpy published(&round.show.window().feed(), &ShowFeed::changed);

    QRandomGenerator dice{quint32(seed)};
    QList<Seen> history = {see(ui)}; // what was shown after each step kept
    qsizetype at = 0;                // the step shown now
    for (int move = 0; move < 150; ++move) {
        // Rolls 0 to 5 play a button, 6 to 8 undo and 9 redo. Right sits three times in the button
        // list so correct answers outnumber wrong answers and banks.
        const int roll = dice.bounded(10);
        if (roll < 6) {
            QPushButton* const buttons[] = {ui.right, ui.right, ui.right, ui.wrong, ui.cmdbank};
            buttons[dice.bounded(5)]->click();
            // A new move drops every redo step. For example, with at = 2 and four entries,
            // resize(3) keeps steps 0 to 2, and the new snapshot becomes step 3.
            history.resize(++at);
            history.append(see(ui));
            // Redo must be disabled after a fresh move.
            QVERIFY(!ui.redo->isEnabled());
            continue;
        }
        const bool back = roll < 9;
        QAction* item = back ? ui.undo : ui.redo;
        // Undo is possible when some earlier step exists; redo when a later one does. The item's
        // enabled state must agree either way.
        const bool possible = back ? at > 0 : at + 1 < history.size();
        QCOMPARE(item->isEnabled(), possible);
        if (!possible)
            continue;
        const qsizetype before = published.size();
        // By the keys from the player box, or through the menu.
        if (dice.bounded(2) == 0) {
            ui.Text1->setFocus();
            QTest::keySequence(ui.Text1, back ? QKeySequence(Qt::CTRL | Qt::Key_Z) : QKeySequence(Qt::CTRL | Qt::Key_Y));
        } else {
            item->trigger();
        }
        at += back ? -1 : 1;
        const Seen now = see(ui);
        QVERIFY2(now == history[at], "move " + QByteArray::number(move) + ": " + difference(now, history[at]));
        QCOMPARE(published.size(), before + 1);
    }
    // Lets queued events run, then compares again so a deferred repaint that undid the restore
    // would be caught.
    QCoreApplication::processEvents();
    QVERIFY2(see(ui) == history[at], difference(see(ui), history[at]));
}

// Checks that the Undo and Redo captions name the move and the player it concerns, and how they
// reset.
void RoundMenuTest::itemsSayWhatTheyWouldDo()
{
    WindowRound round({"Dee", "Lee & Sam", "Lou"});
    MainControls& ui = round.ui();
    QCOMPARE(ui.undo->text(), QStringLiteral("Undo"));
    ui.right->click();
    // After Dee's correct answer the next player is Lee & Sam, so the bank is credited to them.
    QCOMPARE(ui.undo->text(), QStringLiteral("Undo Correct for Dee"));
    ui.cmdbank->click();
    // An ampersand of a name is shown as itself, not as an access key.
    QCOMPARE(ui.undo->text(), QStringLiteral("Undo Bank for Lee && Sam"));
    QCOMPARE(ShownCaption(ui.undo->text()), QStringLiteral("Undo Bank for Lee & Sam"));
    ui.undo->trigger();
    QCOMPARE(ui.redo->text(), QStringLiteral("Redo Bank for Lee && Sam"));
    QVERIFY(ui.redo->isEnabled());
    // A new move after an undo clears redo, so Redo goes back to its plain caption and is
    // disabled.
    ui.wrong->click();
    QCOMPARE(ui.undo->text(), QStringLiteral("Undo Wrong for Lee && Sam"));
    QCOMPARE(ui.redo->text(), QStringLiteral("Redo"));
    QVERIFY(!ui.redo->isEnabled());

    // The verdict is not undone.
    ui.cmdstop->click();
    QCOMPARE(ui.undo->text(), QStringLiteral("Undo"));
    QVERIFY(!ui.undo->isEnabled());
    QVERIFY(!ui.redo->isEnabled());
}

// Opens the sheet with F1 from the player box. Each table row is encoded as keys|caption|where.
void RoundMenuTest::sheetListsEveryKey()
{
    WindowRound round({"Dee", "Raj"});
    MainControls& ui = round.ui();
    ui.Text1->setFocus();
    QTest::keyClick(ui.Text1, Qt::Key_F1);
    ShortcutSheet* sheet = round.show.window().shortcutSheet();
    QVERIFY(sheet);
    // Waits, since the sheet may show after the key event returns.
    QTRY_VERIFY(sheet->isVisible());
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    QCOMPARE(sheet->accessibleName(), QStringLiteral("Keyboard Shortcuts"));
    QTableWidget* table = sheet->table();
    QVERIFY(!table->accessibleName().isEmpty());
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Keys"));

    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows.append(table->item(row, 0)->text() + u'|' + table->item(row, 1)->text() + u'|'
                    + table->item(row, 2)->text());
    // Every item with a key and every button with an access key, and nothing else.
    QStringList expected;
    // Expected rows come from every menu item that has keys, in the desktop's native text. The
    // sheet separates keys with ", " instead of "; ".
    for (QAction* top : round.show.window().menuBar()->actions())
        if (QMenu* menu = top->menu())
            for (QAction* item : menu->actions())
                if (!item->shortcuts().isEmpty())
                    expected.append(QKeySequence::listToString(item->shortcuts(), QKeySequence::NativeText)
                                        .replace(QStringLiteral("; "), QStringLiteral(", "))
                                    + u'|' + ShownCaption(item->text()) + u'|' + menu->title() + " menu");
    int accessKeys = 0;
    // A button's access key is the letter after its '&', upper-cased and prefixed with Alt+. Its
    // caption is the text with the '&' removed.
    for (QPushButton* button : round.show.window().findChildren<QPushButton*>())
        if (button->text().contains(u'&')) {
            ++accessKeys;
            const QString row = "Alt+" + QString(button->text()[button->text().indexOf(u'&') + 1]).toUpper() + u'|'
                + QString(button->text()).remove(u'&') + "|button";
            QVERIFY2(rows.contains(row), qPrintable(row));
        }
    // Seven buttons carry an access key.
    QCOMPARE(accessKeys, 7);
    for (const QString& row : expected)
        QVERIFY2(rows.contains(row), qPrintable(row));
    // Returns the keys listed on the Round menu row for a caption, or an empty list if there is no
    // such row.
    const auto keysOf = [&rows](const QString& item) {
        for (const QString& row : rows)
            if (row.endsWith(u'|' + item + QStringLiteral("|Round menu")))
                return row.section(u'|', 0, 0).split(QStringLiteral(", "));
        return QStringList();
    };
    QVERIFY(keysOf(QStringLiteral("Undo")).contains(QStringLiteral("Ctrl+Z")));
    QVERIFY(keysOf(QStringLiteral("Redo")).contains(QStringLiteral("Ctrl+Shift+Z")));
    QVERIFY(keysOf(QStringLiteral("Redo")).contains(QStringLiteral("Ctrl+Y")));
    QVERIFY(rows.contains("F1|Keyboard Shortcuts|Round menu"));
    QVERIFY(rows.contains("Ctrl+S|Set Players|Players menu"));
    // Stop and Total share Alt+T, and both rows are listed.
    QVERIFY(rows.contains("Alt+T|Stop|button") && rows.contains("Alt+T|Total|button"));
    QVERIFY(rows.contains("Esc|Close|Keyboard Shortcuts window"));
    // Menu rows, button rows and the one Escape row make up the whole table, so no other rows
    // exist.
    QCOMPARE(rows.size(), expected.size() + accessKeys + 1);

    // The table follows the items while it is open.
    ui.right->click();
    // One correct answer renames Undo, and the open table must show the new caption exactly once.
    QVERIFY(table->findItems(QStringLiteral("Undo Correct for Dee"), Qt::MatchExactly).size() == 1);
}

// Closes the sheet both by Escape and by its close button. Reopening reuses the same sheet, and
// afterwards the round is still running with its play view.
void RoundMenuTest::sheetClosesWithEscapeAndLeavesTheRound()
{
    WindowRound round({"Dee", "Raj"});
    MainControls& ui = round.ui();
    ui.shortcuts->trigger();
    ShortcutSheet* sheet = round.show.window().shortcutSheet();
    QTRY_VERIFY(sheet->isVisible());
    QTest::keyClick(sheet->table(), Qt::Key_Escape);
    QVERIFY(!sheet->isVisible());
    // Opening it again brings back the same window, and neither its opening
    // nor its closing disturbs the round.
    ui.shortcuts->trigger();
    QCOMPARE(round.show.window().shortcutSheet(), sheet);
    QTRY_VERIFY(sheet->isVisible());
    sheet->findChild<QPushButton*>(QStringLiteral("closesheet"))->click();
    QVERIFY(!sheet->isVisible());
    // The window is made active again and events are flushed so any focus or activation handlers
    // have run before the checks.
    round.show.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&round.show.window()));
    QCoreApplication::processEvents();
    QVERIFY(ui.right->isVisible() && ui.right->isEnabled());
    QVERIFY(ui.picresult->isHidden());
    QCOMPARE(round.show.window().progress().phase, ShowPhase::Running);
}

QTEST_MAIN(RoundMenuTest)
#include "test_round_menu.moc"
