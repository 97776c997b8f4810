// Load Player List and the load dialog: the roster listed at once, the file list
// following the folder list, the selection however it was made, the copy into
// the working roster file byte for byte, the "File Not Found" cases, and the main
// window taking up the loaded roster when the dialog closes.
#include "dialogs/LoadForm.h"
#include "listfiles/LoadPlayerList.h"
#include "state/RosterProcedures.h"
#include "support/ShowFixture.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Load Player List, then the dialog moved to the folder.
LoadForm* openAt(ShowFixture& show, const QString& folder)
{
    // LoadPlayerList opens the dialog through the show's context, and the dialog is then fetched
    // back from the window's lists. Setting Dir1's path is how every test moves it to a folder;
    // fileListFollowsTheFolder checks that the file list takes up the same path.
    LoadPlayerList(show.ctx());
    LoadForm* dialog = show.window().lists().loadForm();
    if (dialog)
        dialog->controls().Dir1->setPath(folder);
    return dialog;
}

// Collects every row's text in row order, so a comparison checks both which files are listed and
// the order they are listed in.
QStringList listed(FileList* list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names.append(list->item(row)->text());
    return names;
}

// Looks for an exact match only. It gives the first hit, or null when no row has that text.
QListWidgetItem* itemNamed(FileList* list, const QString& name)
{
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Scrolls first and only then asks for the row's rectangle. visualItemRect depends on the scroll
// position, so a rectangle taken before scrolling could point outside the viewport.
void selectByClick(FileList* list, const QString& name)
{
    list->scrollToItem(itemNamed(list, name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(itemNamed(list, name)).center());
}

// A double-click as the quiz master makes it: press and release, then the
// second press that makes it a double-click, and its release.
void doubleClick(QAbstractItemView* view, const QRect& rect)
{
    // The plain click comes first, so the double-click that follows lands on the row the first
    // press already made current.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

} // namespace

// Each _data slot feeds rows to the QTest slot of the same name without the suffix. Each test
// builds its own ShowFixture and temporary folder.
class LoadListTest : public QObject {
    Q_OBJECT
private slots:
    void loadPlayerListListsTheRosterAtOnce();
    void choosingAgainShowsTheSameDialog();
    void fileListFollowsTheFolder();
    void copiesFieldsByteForByte_data();
    void copiesFieldsByteForByte();
    void selectionCountsHoweverMade_data();
    void selectionCountsHoweverMade();
    void fileNotFound_data();
    void fileNotFound();
    void unreadableSourceCopiesNothing();
    void unwritableWorkingFileKeepsTheDialog();
    void cancelChangesNothingAndNextOpeningStartsAfresh();
    void mainWindowReloadsAfterLoad();
    void keyboardAloneLoadsAList_data();
    void keyboardAloneLoadsAList();
};

void LoadListTest::loadPlayerListListsTheRosterAtOnce()
{
    // The fixture starts with Dee as the roster. The working file is then rewritten to Raj and Lou
    // behind the show's back, so the test can see whether the action rereads the file.
    ShowFixture show(CrLfLines({"Dee"}));
    show.writeRoster(CrLfLines({"Raj", "Lou"}));
    // Points rosterPath away from the working file. The action is expected to set it back to the
    // fixture's own roster path.
    show.state().rosterPath = QStringLiteral("/elsewhere/list.txt");
    // During a round.
    ShowPlayView(show.screen());

    // Triggers the menu action rather than calling LoadPlayerList, so the action's wiring is
    // covered too.
    show.ui().loadplayerlist->trigger();

    LoadForm* dialog = show.window().lists().loadForm();
    QVERIFY(dialog && dialog->isVisible());
    // The dialog is not modal, so the main window stays usable while it is open.
    QVERIFY(!dialog->isModal());
    QCOMPARE(show.state().rosterPath, show.rosterPath());
    QCOMPARE(show.names(), (QStringList{"Raj", "Lou"}));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Raj", "Lou"}));
    QVERIFY(!show.ui().picresult->isHidden());
    QVERIFY(show.ui().right->isHidden());
    // Opening the dialog only reads the working file; its bytes stay as written.
    QCOMPARE(show.rosterBytes(), CrLfLines({"Raj", "Lou"}));
    QVERIFY(show.messages().events().isEmpty());
}

// A second choice of the menu item brings back the same dialog object. It keeps its folder and its
// selection, while the roster behind it (Kim) is still reread.
void LoadListTest::choosingAgainShowsTheSameDialog()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Raj"}));
    LoadForm* first = openAt(show, folder.path());
    selectByClick(first->controls().File1, QStringLiteral("Heats.txt"));

    show.writeRoster(CrLfLines({"Kim"}));
    ShowPlayView(show.screen());
    show.ui().loadplayerlist->trigger();
    QCOMPARE(show.window().lists().loadForm(), first);
    // The folder list reports its path in cleaned form, so the expected path is cleaned as well.
    QCOMPARE(first->controls().Dir1->path(), QDir::cleanPath(folder.path()));
    QCOMPARE(first->controls().File1->selectedName(), QStringLiteral("Heats.txt"));
    QCOMPARE(show.names(), QStringList{"Kim"});
    QVERIFY(!show.ui().picresult->isHidden());
}

// Of the five files and one folder made here, only final.TXT and Heats.txt may be listed. The
// extension is matched in any case, and hidden files, a folder named like a file and files one
// level down are all left out.
void LoadListTest::fileListFollowsTheFolder()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir folder;
    for (const char* name : {"Heats.txt", "final.TXT", "notes.csv", ".hidden.txt", "sub/Inner.txt"})
        WriteBytes(folder.filePath(QString::fromLatin1(name)), "x\r\n");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));

    LoadForm* dialog = openAt(show, folder.path());
    FileList* files = dialog->controls().File1;
    QCOMPARE(files->path(), QDir::cleanPath(folder.path()));
    // This order ignores case. By plain character codes 'H' comes before 'f', which would put
    // Heats.txt first.
    QCOMPARE(listed(files), (QStringList{"final.TXT", "Heats.txt"}));
    // A freshly listed folder has nothing selected.
    QCOMPARE(files->selectedName(), QString());

    selectByClick(files, QStringLiteral("Heats.txt"));
    QCOMPARE(files->selectedName(), QStringLiteral("Heats.txt"));

    // Opening a folder in the list by double-click: the file list follows, nothing selected.
    FolderList* folders = dialog->controls().Dir1;
    // The folder row is matched by how its text ends rather than exactly. value(0) gives null when
    // there is no match, and QVERIFY catches that.
    QListWidgetItem* sub = folders->findItems(QStringLiteral("sub"), Qt::MatchEndsWith).value(0);
    QVERIFY(sub);
    doubleClick(folders, folders->visualItemRect(sub));
    QCOMPARE(folders->path(), QDir::cleanPath(folder.filePath(QStringLiteral("sub"))));
    // Opening a folder moves the file list with it and drops the earlier selection of Heats.txt.
    QCOMPARE(files->path(), folders->path());
    QCOMPARE(listed(files), QStringList{"Inner.txt"});
    QCOMPARE(files->selectedName(), QString());
}

void LoadListTest::copiesFieldsByteForByte_data()
{
    // The columns are: the bytes of the chosen file, the bytes the working roster file must hold
    // after Load, and the names the roster gives once it is read again.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("working");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("three names") << CrLfLines({"Dee", "Raj", "Lou"}) << CrLfLines({"Dee", "Raj", "Lou"})
                                 << QStringList{"Dee", "Raj", "Lou"};
    QTest::newRow("comma splits a line") << QByteArray("Lee, Sam\r\n") << CrLfLines({"Lee", "Sam"})
                                         << QStringList{"Lee", "Sam"};
    // The field "Kim, Jo" is copied without its quotes as the line "Kim, Jo". Reading it back
    // splits it at the comma, so two fields become the three names Kim, Jo and Dee.
    QTest::newRow("quotes dropped, commas inside kept")
        << QByteArray("\"Kim, Jo\"\r\nDee\r\n") << CrLfLines({"Kim, Jo", "Dee"})
        << QStringList{"Kim", "Jo", "Dee"}; // written unquoted, so read back as two
    QTest::newRow("leading blanks dropped") << QByteArray("   Dee\r\n") << CrLfLines({"Dee"}) << QStringList{"Dee"};
    QTest::newRow("empty line is an empty name") << QByteArray("Dee\r\n\r\nRaj\r\n") << CrLfLines({"Dee", "", "Raj"})
                                                 << QStringList{"Dee", "", "Raj"};
    QTest::newRow("bare line feeds, no final line end")
        << QByteArray("Dee\nRaj") << CrLfLines({"Dee", "Raj"}) << QStringList{"Dee", "Raj"};
    // An empty source leaves an empty working file, and so an empty roster.
    QTest::newRow("empty file empties the roster") << QByteArray() << QByteArray() << QStringList{};

    // Makes the 25 names P1 to P25. Only the first 20 fields are copied, so mid(0, 20) gives P1 to
    // P20.
    QStringList many;
    for (int i = 1; i <= 25; ++i)
        many.append(QStringLiteral("P%1").arg(i));
    QTest::newRow("more than 20 fields: the first 20")
        << CrLfLines(many) << CrLfLines(many.mid(0, 20)) << many.mid(0, 20);
}

void LoadListTest::copiesFieldsByteForByte()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, working);
    QFETCH(QStringList, names);

    ShowFixture show(CrLfLines({"Old", "Roster"}));
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), source);
    // other.txt is there so the copy must follow the selection and not simply take the only file
    // present.
    WriteBytes(folder.filePath(QStringLiteral("other.txt")), "Zed\r\n");
    // The QPointer turns null once the dialog object is destroyed. QTRY_VERIFY below waits for
    // that through the event loop.
    QPointer<LoadForm> dialog = openAt(show, folder.path());
    selectByClick(dialog->controls().File1, QStringLiteral("Heats.txt"));
    // Keeps a copy of the state as it was, so the current player can be checked after the load.
    const ShowState before = show.state();

    dialog->controls().cmdload->click();

    QCOMPARE(show.rosterBytes(), working);
    // The source file is only read, never rewritten.
    QCOMPARE(ReadBytes(folder.filePath(QStringLiteral("Heats.txt"))), source);
    QVERIFY(show.messages().events().isEmpty());
    QTRY_VERIFY(!dialog);
    // The dialog leaves the show alone; the next reading of the roster takes it up.
    QCOMPARE(show.names(), (QStringList{"Old", "Roster"}));
    QCOMPARE(show.state().currentPlayer, before.currentPlayer);
    LoadRoster(show.ctx());
    QCOMPARE(show.names(), names);
    // playerCount is a qint16, so the expected count is converted to match.
    QCOMPARE(show.state().playerCount, qint16(names.size()));
}

void LoadListTest::selectionCountsHoweverMade_data()
{
    // "how" names the way Heats.txt was chosen. "counts" says whether the dialog should treat the
    // file as chosen.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("counts");

    QTest::newRow("mouse click") << "click" << true;
    QTest::newRow("keyboard") << "keys" << true;
    QTest::newRow("selection model (as assistive technology does)") << "model" << true;
    QTest::newRow("double-click loads at once") << "double-click" << true;
    QTest::newRow("current row that is not selected") << "current" << false;
    QTest::newRow("selected, then the selection cleared") << "cleared" << false;
}

void LoadListTest::selectionCountsHoweverMade()
{
    QFETCH(QString, how);
    QFETCH(bool, counts);

    // When nothing is chosen, the working file is copied onto itself through the field reader.
    // "Lee, Sam" then becomes the two lines Lee and Sam, which is a visible trace that the copy
    // ran.
    const QByteArray working = "Lee, Sam\r\n";
    ShowFixture show(working);
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Dee", "Raj", "Lou"}));
    QPointer<LoadForm> dialog = openAt(show, folder.path());
    FileList* files = dialog->controls().File1;
    // Row 0 is Heats.txt, the only file listed.
    const QModelIndex heats = files->model()->index(0, 0);

    if (how == "click") {
        selectByClick(files, QStringLiteral("Heats.txt"));
    } else if (how == "keys") {
        files->setFocus();
        QTest::keyClick(files, Qt::Key_Down);
        // Home makes sure the single row ends up current and selected, whatever Down did from no
        // current row.
        QTest::keyClick(files, Qt::Key_Home);
    } else if (how == "model") {
        // Selects through the model alone, with no mouse or key event behind it.
        files->selectionModel()->select(heats, QItemSelectionModel::ClearAndSelect);
    } else if (how == "current") {
        // NoUpdate makes the row current without selecting it. The currentRow check confirms the
        // row is current, while selectedName must still be empty.
        files->selectionModel()->setCurrentIndex(heats, QItemSelectionModel::NoUpdate);
        QCOMPARE(files->currentRow(), 0);
    } else if (how == "cleared") {
        selectByClick(files, QStringLiteral("Heats.txt"));
        files->clearSelection();
    }

    if (how == "double-click") {
        // A double-click loads on its own; the Load button is not pressed.
        doubleClick(files, files->visualItemRect(itemNamed(files, QStringLiteral("Heats.txt"))));
    } else {
        QCOMPARE(files->selectedName(), counts ? QStringLiteral("Heats.txt") : QString());
        dialog->controls().cmdload->click();
    }

    if (counts) {
        QVERIFY(show.messages().events().isEmpty());
        QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj", "Lou"}));
    } else {
        // No file chosen: told once (the folder holds a file), and the working
        // roster file is copied onto itself.
        QCOMPARE(show.messages().messageTexts(), QStringList{"File Not Found"});
        QCOMPARE(show.rosterBytes(), CrLfLines({"Lee", "Sam"}));
    }
    QTRY_VERIFY(!dialog);
}

// Without a choice, the number of messages depends on the folder. An ordinary file of any
// extension (even an unlisted notes.csv) gives one message; an empty folder, or one holding only a
// subfolder and a hidden file, gives two.
void LoadListTest::fileNotFound_data()
{
    QTest::addColumn<QStringList>("files");  // in the folder; a name ending in "/" is a folder
    QTest::addColumn<QString>("chosen");     // selected in the list, "" for none
    QTest::addColumn<bool>("chosenGoes");    // removed after the listing
    QTest::addColumn<int>("told");           // "File Not Found" messages
    QTest::addColumn<QByteArray>("working"); // the working roster file afterwards
    QTest::addColumn<bool>("staysOpen");

    const QByteArray original = "Lee, Sam\r\n";
    const QByteArray copiedOntoItself = CrLfLines({"Lee", "Sam"});
    QTest::newRow("nothing chosen, folder holds files")
        << QStringList{"Heats.txt", "notes.csv"} << "" << false << 1 << copiedOntoItself << false;
    QTest::newRow("nothing chosen, folder holds only other files")
        << QStringList{"notes.csv"} << "" << false << 1 << copiedOntoItself << false;
    QTest::newRow("nothing chosen, empty folder") << QStringList{} << "" << false << 2 << copiedOntoItself << false;
    QTest::newRow("nothing chosen, only a folder and a hidden file")
        << QStringList{"sub/", ".hidden"} << "" << false << 2 << copiedOntoItself << false;
    // The chosen file is deleted after it was listed and selected. The working file stays
    // untouched, and the dialog stays open.
    QTest::newRow("chosen file gone since the listing")
        << QStringList{"Heats.txt", "Other.txt"} << "Heats.txt" << true << 1 << original << true;
}

void LoadListTest::fileNotFound()
{
    QFETCH(QStringList, files);
    QFETCH(QString, chosen);
    QFETCH(bool, chosenGoes);
    QFETCH(int, told);
    QFETCH(QByteArray, working);
    QFETCH(bool, staysOpen);

    ShowFixture show(QByteArray("Lee, Sam\r\n"));
    QTemporaryDir folder;
    // Names ending in "/" become folders, with chopped(1) removing the slash. Every other name
    // becomes a one-name file.
    for (const QString& name : files) {
        if (name.endsWith(u'/'))
            QVERIFY(QDir(folder.path()).mkdir(name.chopped(1)));
        else
            WriteBytes(folder.filePath(name), CrLfLines({"Dee"}));
    }
    QPointer<LoadForm> dialog = openAt(show, folder.path());
    FileList* list = dialog->controls().File1;
    if (!chosen.isEmpty())
        selectByClick(list, chosen);
    // The file is removed only after the click, so the list still shows it as the selection.
    if (chosenGoes)
        QVERIFY(QFile::remove(folder.filePath(chosen)));

    dialog->controls().cmdload->click();
    // Lets queued work, such as messages and the dialog's closing, run before the checks.
    QCoreApplication::processEvents();

    const QList<SeamEvent> shown = show.messages().events();
    QCOMPARE(shown.size(), told);
    for (const SeamEvent& message : shown) {
        QCOMPARE(message.kind, SeamEvent::Message);
        QCOMPARE(message.text, QStringLiteral("File Not Found"));
        QCOMPARE(message.title, QStringLiteral("Error"));
        QCOMPARE(message.icon, MessageIcon::Error);
    }
    QCOMPARE(show.rosterBytes(), working);
    if (staysOpen) {
        QVERIFY(dialog && dialog->isVisible());
        // The list shows what the folder holds now, nothing chosen.
        QCOMPARE(listed(list), QStringList{"Other.txt"});
        QCOMPARE(list->selectedName(), QString());
    } else {
        QTRY_VERIFY(!dialog);
    }
}

void LoadListTest::unreadableSourceCopiesNothing()
{
    // A listed file whose reading fails part way (the memory of a process reads
    // as an error at its start).
    if (!QFileInfo(QStringLiteral("/proc/self/mem")).isFile())
        QSKIP("needs /proc");
    const QByteArray working = "Lee, Sam\r\n";
    ShowFixture show(working);
    QTemporaryDir folder;
    // The link's .txt name is what puts it into the file list.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), folder.filePath(QStringLiteral("Broken.txt"))));
    QPointer<LoadForm> dialog = openAt(show, folder.path());
    selectByClick(dialog->controls().File1, QStringLiteral("Broken.txt"));

    dialog->controls().cmdload->click();
    QCoreApplication::processEvents();

    QCOMPARE(show.messages().messageTexts(), QStringList{"File Not Found"});
    QCOMPARE(show.messages().messages()[0].icon, MessageIcon::Error);
    // A read that fails part way leaves the working file exactly as it was.
    QCOMPARE(show.rosterBytes(), working);
    QVERIFY(dialog && dialog->isVisible());
}

void LoadListTest::unwritableWorkingFileKeepsTheDialog()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Raj"}));
    QPointer<LoadForm> dialog = openAt(show, folder.path());
    selectByClick(dialog->controls().File1, QStringLiteral("Heats.txt"));
    // A folder now stands where the working roster file was.
    QVERIFY(QFile::remove(show.rosterPath()));
    // Replacing a file with a folder at the roster path makes the write fail.
    QVERIFY(QDir().mkdir(show.rosterPath()));

    dialog->controls().cmdload->click();
    QCoreApplication::processEvents();

    QCOMPARE(show.messages().messages().size(), 1);
    QCOMPARE(show.messages().messages()[0].title, QStringLiteral("Error"));
    QCOMPARE(show.messages().messages()[0].icon, MessageIcon::Error);
    // The error message names the working file's path.
    QVERIFY(show.messages().messages()[0].text.contains(show.rosterPath()));
    QVERIFY(dialog && dialog->isVisible());
    // rmdir succeeds only if the failed write left nothing inside the folder.
    QVERIFY(QDir().rmdir(show.rosterPath()));
}

void LoadListTest::cancelChangesNothingAndNextOpeningStartsAfresh()
{
    const QByteArray working = "Lee, Sam\r\n";
    ShowFixture show(working);
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Raj"}));
    QPointer<LoadForm> dialog = openAt(show, folder.path());
    selectByClick(dialog->controls().File1, QStringLiteral("Heats.txt"));
    const QStringList names = show.names();

    // Cancel closes the dialog without copying anything or showing any message.
    dialog->controls().cmdcancel->click();
    QTRY_VERIFY(!dialog);
    QCOMPARE(show.rosterBytes(), working);
    QCOMPARE(show.names(), names);
    QVERIFY(show.messages().events().isEmpty());

    // After the dialog was closed, a new one opens at the program's working folder, with no
    // earlier folder or selection carried over.
    LoadPlayerList(show.ctx());
    LoadForm* again = show.window().lists().loadForm();
    const QString here = QDir::cleanPath(QDir::currentPath());
    QCOMPARE(again->controls().Dir1->path(), here);
    QCOMPARE(again->controls().File1->path(), here);
    QCOMPARE(again->controls().File1->selectedName(), QString());
}

void LoadListTest::mainWindowReloadsAfterLoad()
{
    ShowFixture show(CrLfLines({"Old"}));
    // The windows are really shown, so window activation and focus can be checked.
    show.show();
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Dee", "Raj", "Lou"}));
    show.ui().loadplayerlist->trigger();
    QPointer<LoadForm> dialog = show.window().lists().loadForm();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    dialog->controls().Dir1->setPath(folder.path());
    // Switches to the play view while the dialog is open, so the test can check that a load brings
    // back the name list and hides the right panel.
    ShowPlayView(show.screen());

    // Double-clicking the file loads it and closes the dialog.
    FileList* files = dialog->controls().File1;
    doubleClick(files, files->visualItemRect(itemNamed(files, QStringLiteral("Heats.txt"))));
    QTRY_VERIFY(!dialog);
    // Once the dialog is gone, the main window becomes active again and takes up the loaded
    // roster. The QTRY checks wait for that.
    QTRY_VERIFY(show.window().isActiveWindow());
    QTRY_COMPARE(show.names(), (QStringList{"Dee", "Raj", "Lou"}));
    QCOMPARE(show.state().playerCount, qint16(3));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", "Raj", "Lou"}));
    QVERIFY(!show.ui().picresult->isHidden());
    QVERIFY(show.ui().right->isHidden());
}

void LoadListTest::keyboardAloneLoadsAList_data()
{
    // Heats.txt (Dee, Raj) is row 0 and Semis.txt (Kim, Lou, Sam) is row 1. Each row's keys must
    // end with exactly one of them selected.
    QTest::addColumn<QList<int>>("keys"); // pressed in the file list
    QTest::addColumn<QStringList>("loaded");
    const QStringList first = {"Dee", "Raj"};
    const QStringList second = {"Kim", "Lou", "Sam"};
    // From no current row, Down lands on the first file.
    QTest::newRow("Down chooses the file under the cursor") << QList<int>{Qt::Key_Down} << first;
    QTest::newRow("Space chooses it too") << QList<int>{Qt::Key_Space} << first;
    QTest::newRow("Down twice: the next file") << QList<int>{Qt::Key_Down, Qt::Key_Down} << second;
    QTest::newRow("End: the last file") << QList<int>{Qt::Key_End} << second;
    QTest::newRow("End, then Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << first;
    QTest::newRow("Down twice, then Up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << first;
}

void LoadListTest::keyboardAloneLoadsAList()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, loaded);
    ShowFixture show(CrLfLines({"Old"}));
    show.show();
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Dee", "Raj"}));
    WriteBytes(folder.filePath(QStringLiteral("Semis.txt")), CrLfLines({"Kim", "Lou", "Sam"}));
    // The dialog opens at the program's working folder.
    const QString before = QDir::currentPath();
    // The dialog opens at the working folder, so the folder is set just before the trigger and set
    // back right after. That keeps it from reaching any other test.
    QVERIFY(QDir::setCurrent(folder.path()));
    show.ui().loadplayerlist->trigger();
    QDir::setCurrent(before);
    QPointer<LoadForm> dialog = show.window().lists().loadForm();
    QVERIFY(QTest::qWaitForWindowActive(dialog));

    // From the folder list, Tab past Cancel and Load to the file list; choose;
    // back to Load with Shift+Tab and press it with Space.
    LoadFormControls& ui = dialog->controls();
    QCOMPARE(QApplication::focusWidget(), ui.Dir1);
    // Three Tabs take the focus from Dir1 past Cancel and Load to File1. Each key goes to
    // whichever widget has focus at that moment.
    for (int tab = 0; tab < 3; ++tab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ui.File1);
    for (int key : keys)
        QTest::keyClick(ui.File1, Qt::Key(key));
    // Shift+Tab goes back to Load, and Space presses it, so no mouse is used at any step.
    QTest::keyClick(ui.File1, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ui.cmdload);
    QTest::keyClick(ui.cmdload, Qt::Key_Space);

    QTRY_VERIFY(!dialog);
    QVERIFY(show.messages().events().isEmpty());
    // The working file ends up with exactly the chosen file's lines, written with CR LF.
    QCOMPARE(show.rosterBytes(), CrLfLines(loaded));
    QTRY_COMPARE(show.names(), loaded);
}

// QTEST_MAIN builds a full application object, which these dialog and window tests need.
QTEST_MAIN(LoadListTest)
#include "test_load_list.moc"
