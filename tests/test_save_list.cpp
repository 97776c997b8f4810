// Save Player List and the save dialog: the roster written and listed, the path
// line, the copy to the chosen file byte for byte, the failures told, and the
// main window taking up the roster again when the dialog closes.
#include "dialogs/SaveForm.h"
#include "listfiles/SavePlayerList.h"
#include "state/RosterProcedures.h"
#include "support/ShowFixture.h"
#include "dialogs/FolderList.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// Puts each name into playerName starting at position 1 and sets playerCount to the number of
// names, so {"Raj", "Lou"} gives Raj at 1, Lou at 2 and a count of 2; positions past the new count
// keep whatever they held.
void setRoster(ShowFixture& show, const QStringList& names)
{
    for (int position = 1; position <= names.size(); ++position)
        show.state().playerName[position] = names[position - 1];
    show.state().playerCount = qint16(names.size());
}

// Save Player List, then the dialog moved to the folder with the name typed.
SaveForm* openAt(ShowFixture& show, const QString& folder, const QString& name)
{
    // Calls SavePlayerList directly instead of the menu action, then looks the dialog up in the
    // main window's lists; when none was opened nothing is typed and null comes back.
    SavePlayerList(show.ctx());
    SaveForm* dialog = show.window().lists().saveForm();
    if (dialog) {
        // The folder is set before the name is typed because the path line is rebuilt only when
        // the name box changes, so the keystrokes that follow give a path line in this folder.
        dialog->controls().Dir1->setPath(folder);
        // keyClicks sends one keystroke per character, so the name box changes once per character,
        // as it would for a user typing.
        QTest::keyClicks(dialog->controls().txtname, name);
    }
    return dialog;
}

QStringList entries(const QString& folder)
{
    // Lists everything in the folder, hidden and system entries included, without "." and "..", so
    // even a file named ".txt" shows up and an empty list means the folder holds nothing.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class SaveListTest : public QObject {
    Q_OBJECT
private slots:
    void rosterWrittenListedAndDialogOpened_data();
    void rosterWrittenListedAndDialogOpened();
    void choosingAgainShowsTheSameDialog();
    void pathLineFollowsEveryKeystroke();
    void folderChangeCountsAtSave();
    void copiesFieldsByteForByte_data();
    void copiesFieldsByteForByte();
    void unwritableTargetIsToldAndLeavesNothing_data();
    void unwritableTargetIsToldAndLeavesNothing();
    void emptyNameIsRefused();
    void unreadableWorkingFileIsTold();
    void unwritableWorkingFileOpensNoDialog();
    void cancelWritesNothingAndNextOpeningStartsAfresh();
    void mainWindowReloadsAfterSave();
};

void SaveListTest::rosterWrittenListedAndDialogOpened_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint16>("currentAfter");

    // CrLfLines ends every name with CR LF, so five names give five CR LF lines; currentPlayer
    // ends one past the count, 6 here.
    QTest::newRow("five players") << QStringList{"Dee", "Raj", "Lou", "Kim", "Ash"}
                                  << CrLfLines({"Dee", "Raj", "Lou", "Kim", "Ash"}) << qint16(6);
    // Commas, leading blanks, an empty name and quotes all go out exactly as held, each followed
    // by CR LF; only the copy made by the dialog reads them as fields.
    QTest::newRow("names written as held") << QStringList{"Lee, Sam", "  Dee", "", "\"Jo\""}
                                           << QByteArray("Lee, Sam\r\n  Dee\r\n\r\n\"Jo\"\r\n") << qint16(5);
    // No players gives a working file of zero bytes, and currentPlayer is 1, which is again one
    // past the count of 0.
    QTest::newRow("no players") << QStringList{} << QByteArray() << qint16(1);
}

void SaveListTest::rosterWrittenListedAndDialogOpened()
{
    QFETCH(QStringList, roster);
    QFETCH(QByteArray, bytes);
    QFETCH(qint16, currentAfter);

    // The file holds something else: the roster in memory is what is written.
    ShowFixture show(CrLfLines({"Old", "Names", "Here"}));
    // The roster in memory differs from the file on disk, so the bytes compared below can only
    // have come from memory.
    setRoster(show, roster);
    show.ui().saveplayerlist->trigger();

    QCOMPARE(show.rosterBytes(), bytes);
    QVERIFY(QFileInfo::exists(show.rosterPath()));
    QCOMPARE(show.ui().picresult->lineTexts(), roster);
    // The current player is set past the last one, 5 players giving 6.
    QCOMPARE(show.state().currentPlayer, currentAfter);
    QCOMPARE(show.state().playerCount, qint16(roster.size()));
    SaveForm* dialog = show.window().lists().saveForm();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The dialog is not modal, so the main window stays usable while it is open;
    // mainWindowReloadsAfterSave relies on this.
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->controls().txtname->text(), QString());
    QCOMPARE(dialog->controls().picPath->text(), QString());
    // A first opening starts in the process's current folder, compared in its cleaned form.
    QCOMPARE(dialog->controls().Dir1->path(), QDir::cleanPath(QDir::currentPath()));
    QVERIFY(show.messages().events().isEmpty());
}

void SaveListTest::choosingAgainShowsTheSameDialog()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir target;
    SaveForm* first = openAt(show, target.path(), QStringLiteral("Heats"));

    setRoster(show, {"Raj", "Lou"});
    // A second choice of Save Player List rewrites the working file and the panel, yet reuses the
    // open dialog with its typed name and folder.
    show.ui().saveplayerlist->trigger();
    QCOMPARE(show.window().lists().saveForm(), first);
    QCOMPARE(show.rosterBytes(), CrLfLines({"Raj", "Lou"}));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Raj", "Lou"}));
    QCOMPARE(first->controls().txtname->text(), QStringLiteral("Heats"));
    QCOMPARE(first->controls().Dir1->path(), QDir::cleanPath(target.path()));
    // Top-level widgets named "saveform" are counted, so a second dialog left hidden would also be
    // caught.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* w) { return w->objectName() == QLatin1String("saveform"); }),
             1);
}

void SaveListTest::pathLineFollowsEveryKeystroke()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir target;
    SaveForm* dialog = openAt(show, target.path(), QString());
    SaveFormControls& ui = dialog->controls();

    QStringList seen;
    // Each textChanged appends the path line's text as it stands, giving one entry per keystroke;
    // the expected list shows the path line already updated when it is read.
    QObject::connect(ui.txtname, &QLineEdit::textChanged, [&] { seen.append(ui.picPath->lineTexts().join(u'|')); });
    QTest::keyClicks(ui.txtname, QStringLiteral("Hea"));
    const QString folder = QDir::cleanPath(target.path());
    // The path is the cleaned folder, "/", the name as typed and ".txt": typing "Hea" gives
    // ".../H.txt", ".../He.txt" and ".../Hea.txt".
    QCOMPARE(seen, (QStringList{folder + "/H.txt", folder + "/He.txt", folder + "/Hea.txt"}));

    // Deleting a character rebuilds the path just as typing one does.
    QTest::keyClick(ui.txtname, Qt::Key_Backspace);
    QCOMPARE(ui.picPath->lineTexts(), QStringList{folder + "/He.txt"});

    // Typed exactly: blanks and an extension kept, ".txt" added all the same.
    ui.txtname->clear();
    QTest::keyClicks(ui.txtname, QStringLiteral(" Heats.txt "));
    // " Heats.txt " is kept with its blanks and its own extension, then ".txt" is appended:
    // "folder/ Heats.txt .txt".
    QCOMPARE(ui.picPath->lineTexts(), QStringList{folder + "/ Heats.txt .txt"});

    // The root folder already ends in "/".
    ui.Dir1->setPath(QStringLiteral("/"));
    ui.txtname->setText(QStringLiteral("Heats"));
    // No second slash is added when the folder already ends in one: "/" and "Heats" give
    // "/Heats.txt", not "//Heats.txt".
    QCOMPARE(ui.picPath->lineTexts(), QStringList{"/Heats.txt"});
}

void SaveListTest::folderChangeCountsAtSave()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    setRoster(show, {"Dee", "Raj"});
    QTemporaryDir first;
    QTemporaryDir second;
    // QPointer becomes null once the dialog is deleted, which is how the QTRY_VERIFY at the end
    // sees that a successful save closes and destroys it.
    QPointer<SaveForm> dialog = openAt(show, first.path(), QStringLiteral("Heats"));
    SaveFormControls& ui = dialog->controls();

    // Changing the folder raises nothing: the path line waits for the name box.
    ui.Dir1->setPath(second.path());
    QCOMPARE(ui.picPath->lineTexts(), QStringList{QDir::cleanPath(first.path()) + "/Heats.txt"});

    // The path line still shows the first folder, but the save goes to the folder the folder list
    // holds at the click.
    ui.cmdsave->click();
    QCOMPARE(ReadBytes(second.filePath(QStringLiteral("Heats.txt"))), CrLfLines({"Dee", "Raj"}));
    QVERIFY(entries(first.path()).isEmpty());
    QTRY_VERIFY(!dialog);
}

void SaveListTest::copiesFieldsByteForByte_data()
{
    QTest::addColumn<QByteArray>("working");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("saved");

    // The save reads the working file as comma-separated fields and writes each field on its own
    // CR LF line.
    const QByteArray three = CrLfLines({"Dee", "Raj", "Lou"});
    QTest::newRow("three names") << three << "Heats" << "Heats.txt" << three;
    QTest::newRow("comma splits a name") << QByteArray("Lee, Sam\r\nDee\r\n") << "Heats" << "Heats.txt"
                                         << CrLfLines({"Lee", "Sam", "Dee"});
    QTest::newRow("quotes dropped, commas inside kept")
        << QByteArray("\"Kim, Jo\"\r\nDee\r\n") << "Heats" << "Heats.txt" << CrLfLines({"Kim, Jo", "Dee"});
    // Leading blanks are dropped and trailing ones kept: "  Dee" becomes "Dee" and " Raj " becomes
    // "Raj ".
    QTest::newRow("leading blanks dropped") << QByteArray("  Dee\r\n Raj \r\n") << "Heats" << "Heats.txt"
                                            << CrLfLines({"Dee", "Raj "});
    QTest::newRow("empty line kept") << QByteArray("Dee\r\n\r\nRaj\r\n") << "Heats" << "Heats.txt"
                                     << CrLfLines({"Dee", "", "Raj"});
    // A last line without CR LF still gives a field, and the saved copy ends it with CR LF.
    QTest::newRow("last line without CR LF") << QByteArray("Dee\r\nRaj") << "Heats" << "Heats.txt"
                                             << CrLfLines({"Dee", "Raj"});
    QTest::newRow("empty roster gives an empty file") << QByteArray() << "Heats" << "Heats.txt" << QByteArray();
    // The extension is appended even when already typed, giving "Heats.txt.txt".
    QTest::newRow("extension typed") << three << "Heats.txt" << "Heats.txt.txt" << three;
    QTest::newRow("blanks in the name") << three << " Heat s " << " Heat s .txt" << three;

    QStringList many;
    for (int i = 1; i <= 12; ++i)
        many.append(QStringLiteral("A%1, B%1").arg(i));
    QStringList first20;
    for (int i = 1; i <= 10; ++i)
        first20 << QStringLiteral("A%1").arg(i) << QStringLiteral("B%1").arg(i);
    QTest::newRow("more than 20 fields: the first 20") << CrLfLines(many) << "Heats" << "Heats.txt"
                                                       << CrLfLines(first20);
}

void SaveListTest::copiesFieldsByteForByte()
{
    QFETCH(QByteArray, working);
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, saved);

    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir target;
    // An older file of the same name is replaced.
    WriteBytes(target.filePath(fileName), "older list\r\nwith more\r\nlines\r\n");
    QPointer<SaveForm> dialog = openAt(show, target.path(), name);
    // The copy is of the working roster file as it stands at the click.
    show.writeRoster(working);
    // A copy of the state is taken so the save can be shown to leave the current player and the
    // count alone.
    const ShowState before = show.state();

    dialog->controls().cmdsave->click();

    // Exactly one entry shows that nothing besides the saved file is left in the folder.
    QCOMPARE(entries(target.path()), QStringList{fileName});
    QCOMPARE(ReadBytes(target.filePath(fileName)), saved);
    QCOMPARE(show.rosterBytes(), working);
    QCOMPARE(show.state().currentPlayer, before.currentPlayer);
    QCOMPARE(show.state().playerCount, before.playerCount);
    QVERIFY(show.messages().events().isEmpty());
    QTRY_VERIFY(!dialog);
    QVERIFY(!show.window().lists().saveForm());
}

void SaveListTest::unwritableTargetIsToldAndLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("inTheWay"); // a folder made where the file should go

    // The slash makes part of the name a subfolder that does not exist.
    QTest::newRow("no such folder") << "missing/Heats" << "";
    QTest::newRow("a folder stands where the file should go") << "Heats" << "Heats.txt";
    // 300 characters plus ".txt" is longer than the 255 a name may have on common file systems.
    QTest::newRow("a name the file system refuses") << QString(300, u'x') << "";
}

void SaveListTest::unwritableTargetIsToldAndLeavesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, inTheWay);

    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir target;
    if (!inTheWay.isEmpty())
        QVERIFY(QDir(target.path()).mkdir(inTheWay));
    const QStringList before = entries(target.path());
    QPointer<SaveForm> dialog = openAt(show, target.path(), name);

    dialog->controls().cmdsave->click();
    // processEvents lets anything the click queued, such as the message or a close, run before the
    // checks.
    QCoreApplication::processEvents();

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Error"));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    // The message must name the full target path, built as the path line builds it.
    const QString path = QDir::cleanPath(target.path()) + u'/' + name + QStringLiteral(".txt");
    QVERIFY2(shown[0].text.contains(path), qPrintable(shown[0].text));
    // The reason follows the path.
    QVERIFY2(!shown[0].text.section(path, 1).trimmed().isEmpty(), qPrintable(shown[0].text));
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(entries(target.path()), before);
    if (!inTheWay.isEmpty())
        QVERIFY(entries(target.filePath(inTheWay)).isEmpty());

    // The quiz master can put it right and save from the same dialog.
    dialog->controls().txtname->setText(QStringLiteral("Heats2"));
    dialog->controls().cmdsave->click();
    QCOMPARE(ReadBytes(target.filePath(QStringLiteral("Heats2.txt"))), CrLfLines({"Dee"}));
    QTRY_VERIFY(!dialog);
}

// A nameless list would be the hidden file ".txt", which the load dialog never shows.
void SaveListTest::emptyNameIsRefused()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir target;
    QPointer<SaveForm> dialog = openAt(show, target.path(), QString());

    // With the name box empty the save is refused with "Invalid Path" and nothing is written.
    dialog->controls().cmdsave->click();
    QCoreApplication::processEvents();

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Invalid Path"));
    QCOMPARE(shown[0].title, QStringLiteral("Error"));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    QVERIFY(entries(target.path()).isEmpty());
    QVERIFY(dialog && dialog->isVisible());

    QTest::keyClicks(dialog->controls().txtname, QStringLiteral("Heats"));
    dialog->controls().cmdsave->click();
    QCOMPARE(ReadBytes(target.filePath(QStringLiteral("Heats.txt"))), CrLfLines({"Dee"}));
    QTRY_VERIFY(!dialog);
}

void SaveListTest::unreadableWorkingFileIsTold()
{
    ShowFixture show(CrLfLines({"Dee"}));
    QTemporaryDir target;
    QPointer<SaveForm> dialog = openAt(show, target.path(), QStringLiteral("Heats"));
    // A folder now stands where the working roster file was.
    QVERIFY(QFile::remove(show.rosterPath()));
    QVERIFY(QDir().mkdir(show.rosterPath()));

    dialog->controls().cmdsave->click();
    QCoreApplication::processEvents();

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Error"));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    QVERIFY(shown[0].text.contains(show.rosterPath()));
    QVERIFY(!shown[0].text.section(show.rosterPath(), 1).trimmed().isEmpty());
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(entries(target.path()).isEmpty());
    // rmdir succeeds only on an empty folder, so it also shows the failed save put nothing there.
    QVERIFY(QDir().rmdir(show.rosterPath()));
}

void SaveListTest::unwritableWorkingFileOpensNoDialog()
{
    ShowFixture show(CrLfLines({"Dee"}));
    // With a folder at the working file's path, SavePlayerList cannot write the roster, and it
    // reports this instead of opening the dialog.
    QVERIFY(QFile::remove(show.rosterPath()));
    QVERIFY(QDir().mkdir(show.rosterPath()));
    setRoster(show, {"Raj"});

    SavePlayerList(show.ctx());

    QCOMPARE(show.messages().messages().size(), 1);
    QCOMPARE(show.messages().messages()[0].title, QStringLiteral("Error"));
    QVERIFY(show.messages().messages()[0].text.contains(show.rosterPath()));
    QVERIFY(!show.window().lists().saveForm());
    QVERIFY(QDir().rmdir(show.rosterPath()));
}

void SaveListTest::cancelWritesNothingAndNextOpeningStartsAfresh()
{
    ShowFixture show(CrLfLines({"Old"}));
    setRoster(show, {"Dee", "Raj"});
    QTemporaryDir target;
    QPointer<SaveForm> dialog = openAt(show, target.path(), QStringLiteral("Heats"));

    // Cancelling destroys the dialog and writes no list, but the working file keeps what
    // SavePlayerList wrote when the dialog opened.
    dialog->controls().cmdcancel->click();
    QTRY_VERIFY(!dialog);
    QVERIFY(entries(target.path()).isEmpty());
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj"}));

    // The earlier dialog was destroyed, so this opening is a new one: no name, no path line, and
    // the current folder again.
    SavePlayerList(show.ctx());
    SaveForm* again = show.window().lists().saveForm();
    QCOMPARE(again->controls().txtname->text(), QString());
    QCOMPARE(again->controls().picPath->text(), QString());
    QCOMPARE(again->controls().Dir1->path(), QDir::cleanPath(QDir::currentPath()));
}

void SaveListTest::mainWindowReloadsAfterSave()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    // The main window is shown so that its becoming active again can be checked at the end.
    show.show();
    QTemporaryDir target;
    show.ui().saveplayerlist->trigger();
    QPointer<SaveForm> dialog = show.window().lists().saveForm();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::keyClicks(dialog->controls().txtname, QStringLiteral("Heats"));
    // The folder is set after the name, so the path line names the current folder; the save still
    // goes to this folder.
    dialog->controls().Dir1->setPath(target.path());

    // Meanwhile the main window was in play and its roster changed in memory.
    ShowPlayView(show.screen());
    // The roster in memory and the panel are changed after the dialog opened; the checks below
    // show the main window takes up the roster again from the working file, not from memory.
    setRoster(show, {"Kim"});
    show.ui().picresult->ClearPanel();

    dialog->controls().cmdsave->click();
    QTRY_VERIFY(!dialog);
    QTRY_VERIFY(show.window().isActiveWindow());
    QTRY_COMPARE(show.names(), (QStringList{"Dee", "Raj"}));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", "Raj"}));
    QVERIFY(!show.ui().picresult->isHidden());
    // After the save the player list panel is shown again and the "right" panel is hidden.
    QVERIFY(show.ui().right->isHidden());
    QCOMPARE(ReadBytes(target.filePath(QStringLiteral("Heats.txt"))), CrLfLines({"Dee", "Raj"}));
}

// QTEST_MAIN gives the test a full application object, which the dialogs and windows need.
QTEST_MAIN(SaveListTest)
#include "test_save_list.moc"
