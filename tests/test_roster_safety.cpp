// Rosters are never lost unseen: only ordinary files are read or replaced (a
// device, a named pipe, a socket or a folder in a file's place is refused with
// the path and the reason, never read, created or replaced); a list holding NUL
// bytes, however huge, is refused in words and at once; a roster file that
// cannot be read is never written over; names typed after a failed write are
// told of at the next reload; typed names stay on one line; long names are cut
// at a character.
#include "listfiles/LoadPlayerList.h"
#include "listfiles/SavePlayerList.h"
#include "roster/AddPlayer.h"
#include "roster/SetPlayers.h"
#include "roster/ViewPlayerList.h"
#include "state/RosterProcedures.h"
#include "support/PermissionsApply.h"
#include "support/ShowFixture.h"
#include "support/UnderSanitizer.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "dialogs/LoadForm.h"
#include "dialogs/SaveForm.h"
#include "controls/TextPanel.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>

namespace {

using Maker = std::function<void(const QString& path)>;

// A character device that reads like /dev/zero, made in the test's own folder
// where the system allows it (so that nothing of the system's is ever at
// stake), reached through a link at `path`.
void makeDeviceLink(const QString& path)
{
    const QString node = QFileInfo(path).absolutePath() + QStringLiteral("/zero-device");
    const bool made = ::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
    QVERIFY(QFile::link(made ? node : QStringLiteral("/dev/zero"), path));
}

void makePipe(const QString& path)
{
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
}

void makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

void makeFolder(const QString& path)
{
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
}

// Two gigabytes that take no room on the disk and read as NUL bytes, without a
// line break.
void makeSparse(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(2LL * 1024 * 1024 * 1024));
}

// What stands at a path, down to the inode: the same text means nothing was
// replaced, created or removed there.
QString standing(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    struct stat target {};
    if (::lstat(name.constData(), &link) != 0)
        return QStringLiteral("nothing");
    const bool reached = ::stat(name.constData(), &target) == 0;
    return QStringLiteral("%1/%2 -> %3/%4 size %5")
        .arg(link.st_mode, 0, 8).arg(link.st_ino)
        .arg(reached ? target.st_mode : 0, 0, 8).arg(reached ? target.st_ino : 0)
        .arg(reached ? target.st_size : 0);
}

// For the reliability figures: a case refused as it should be.
void reportRefused(const char* what)
{
    if (!QTest::currentTestFailed())
        std::printf("RELIABILITY refused=%s%s%s\n", what, QTest::currentDataTag() ? ": " : "",
                    QTest::currentDataTag() ? QTest::currentDataTag() : "");
}

void verifyError(const SeamEvent& shown, const QString& path, const QString& reason)
{
    QCOMPARE(shown.title, QStringLiteral("Error"));
    QCOMPARE(shown.icon, MessageIcon::Error);
    QVERIFY2(shown.text.contains(path), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
}

LoadForm* openLoadAt(ShowFixture& show, const QString& folder)
{
    LoadPlayerList(show.ctx());
    LoadForm* dialog = show.window().lists().loadForm();
    dialog->controls().Dir1->setPath(folder);
    return dialog;
}

void choose(FileList* files, const QString& name)
{
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(name + QStringLiteral(" is not listed")));
    found.first()->setSelected(true);
}

} // namespace

class RosterSafetyTest : public QObject {
    Q_OBJECT
private slots:
    void rosterPlaceHoldingNoRoster_data();
    void rosterPlaceHoldingNoRoster();
    void loadRefusesWhatIsNoList_data();
    void loadRefusesWhatIsNoList();
    void saveTargetThatIsNoFileIsLeftAlone_data();
    void saveTargetThatIsNoFileIsLeftAlone();
    void unreadableRosterIsNeverWrittenOver();
    void unsavedNamesAreToldOnReload_data();
    void unsavedNamesAreToldOnReload();
    void typedNamesStayOnOneLine_data();
    void typedNamesStayOnOneLine();
    void longNameIsCutAtACharacter_data();
    void longNameIsCutAtACharacter();
};

void RosterSafetyTest::rosterPlaceHoldingNoRoster_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("reason");
    QTest::newRow("link to a device") << Maker(makeDeviceLink) << "It is a device, not an ordinary file.";
    QTest::newRow("named pipe") << Maker(makePipe) << "It is a named pipe (FIFO), not an ordinary file.";
    QTest::newRow("socket") << Maker(makeSocket) << "It is a socket, not an ordinary file.";
    QTest::newRow("folder") << Maker(makeFolder) << "It is a folder, not an ordinary file.";
    QTest::newRow("huge sparse file") << Maker(makeSparse) << "It holds NUL bytes, so it is not a list of names.";
}

void RosterSafetyTest::rosterPlaceHoldingNoRoster()
{
    QFETCH(Maker, make);
    QFETCH(QString, reason);

    QElapsedTimer clock;
    QString before;
    clock.start();
    ShowFixture show([&](const QString& path) {
        make(path);
        before = standing(path);
    });
    show.show();
    const qint64 elapsed = clock.elapsed();
    const QString path = show.rosterPath();

    // Told once, with the path and what is wrong; not read, nor created anew.
    QCOMPARE(show.messages().events().size(), 1);
    verifyError(show.messages().events()[0], path, reason);
    QCOMPARE(show.state().playerCount, qint16(0));
    QVERIFY2(elapsed < (UnderSanitizer() ? 10000 : 2000), qPrintable(QStringLiteral("up after %1 ms").arg(elapsed)));

    // Every edit is refused, and says so.
    show.messages().clear();
    show.messages().answer(QStringLiteral("Kim"));
    AddPlayer(show.ctx());
    show.messages().answers({"2", "Ann", "Bob"});
    SetPlayers(show.ctx());
    SavePlayerList(show.ctx());
    const QList<SeamEvent> refused = show.messages().messages();
    QCOMPARE(refused.size(), 3);
    for (const SeamEvent& shown : refused)
        verifyError(shown, path, reason);
    QVERIFY(!show.window().lists().saveForm());
    QCOMPARE(standing(path), before);
    reportRefused("roster file");
}

void RosterSafetyTest::loadRefusesWhatIsNoList_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("reason");
    QTest::newRow("huge sparse file") << Maker(makeSparse) << "It holds NUL bytes, so it is not a list of names.";
    QTest::newRow("NUL between names") << Maker([](const QString& path) {
        WriteBytes(path, QByteArray("Dee\r\nR\0j\r\n", 10));
    }) << "It holds NUL bytes, so it is not a list of names.";
    QTest::newRow("link to a device") << Maker(makeDeviceLink) << "It is a device, not an ordinary file.";
}

void RosterSafetyTest::loadRefusesWhatIsNoList()
{
    QFETCH(Maker, make);
    QFETCH(QString, reason);
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("Chosen.txt"));
    make(list);
    QPointer<LoadForm> dialog = openLoadAt(show, folder.path());
    choose(dialog->controls().File1, QStringLiteral("Chosen.txt"));

    QElapsedTimer clock;
    clock.start();
    dialog->controls().cmdload->click();
    QVERIFY2(clock.elapsed() < (UnderSanitizer() ? 5000 : 1000), qPrintable(QString::number(clock.elapsed())));

    // Said in words, naming the file; nothing loaded, the dialog still open.
    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    verifyError(shown[0], list, reason);
    QVERIFY(shown[0].text.contains(QStringLiteral("not a player list")));
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj"}));
    QVERIFY(dialog && dialog->isVisible());
    dialog->close();
    reportRefused("loaded list");
}

void RosterSafetyTest::saveTargetThatIsNoFileIsLeftAlone_data()
{
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << Maker(makePipe) << "It is a named pipe (FIFO), not an ordinary file.";
    QTest::newRow("link to a device") << Maker(makeDeviceLink) << "It is a device, not an ordinary file.";
    QTest::newRow("folder") << Maker(makeFolder) << "It is a folder, not an ordinary file.";
}

void RosterSafetyTest::saveTargetThatIsNoFileIsLeftAlone()
{
    QFETCH(Maker, make);
    QFETCH(QString, reason);
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Heats.txt"));
    make(target);
    const QString before = standing(target);

    SavePlayerList(show.ctx());
    QPointer<SaveForm> dialog = show.window().lists().saveForm();
    dialog->controls().Dir1->setPath(folder.path());
    QTest::keyClicks(dialog->controls().txtname, QStringLiteral("Heats"));
    dialog->controls().cmdsave->click();

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    verifyError(shown[0], target, reason);
    QCOMPARE(standing(target), before);
    QVERIFY(dialog && dialog->isVisible());
    dialog->close();
    reportRefused("save target");
}

void RosterSafetyTest::unreadableRosterIsNeverWrittenOver()
{
    PermissionsApply permissions;
    if (!permissions.apply())
        QSKIP("file permissions cannot be made to bind here");
    const QByteArray roster = CrLfLines({"Dee", "Raj"});
    ShowFixture show([&](const QString& path) {
        WriteBytes(path, roster);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    });
    const QString path = show.rosterPath();
    const QFile::Permissions unreadable = QFile::permissions(path);
    QCOMPARE(show.messages().messages().size(), 1);
    verifyError(show.messages().messages()[0], path, QStringLiteral("Permission denied"));

    // Add, Set Players, a loaded list and Save Player List all leave it alone.
    show.messages().clear();
    show.messages().answer(QStringLiteral("Kim"));
    AddPlayer(show.ctx());
    show.messages().answers({"1", "Ann"});
    SetPlayers(show.ctx());
    SavePlayerList(show.ctx());
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("Heats.txt")), CrLfLines({"Lou"}));
    QPointer<LoadForm> dialog = openLoadAt(show, folder.path());
    choose(dialog->controls().File1, QStringLiteral("Heats.txt"));
    dialog->controls().cmdload->click();
    const QList<SeamEvent> refused = show.messages().messages();
    QCOMPARE(refused.size(), 4);
    for (const SeamEvent& shown : refused) {
        verifyError(shown, path, QStringLiteral("Permission denied"));
        QVERIFY(shown.text.contains(QStringLiteral("not written over")));
    }
    reportRefused("unreadable roster file");
    QVERIFY(dialog);
    dialog->close();
    QCOMPARE(QFile::permissions(path), unreadable);

    // Once it can be read again, edits go on from what it holds.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(ReadBytes(path), roster);
    show.messages().answer(QStringLiteral("Kim"));
    AddPlayer(show.ctx());
    QCOMPARE(ReadBytes(path), CrLfLines({"Dee", "Raj", "Kim"}));
}

void RosterSafetyTest::unsavedNamesAreToldOnReload_data()
{
    QTest::addColumn<int>("failingName"); // the first name whose write fails
    QTest::addColumn<QStringList>("held"); // what the file holds after the entry
    QTest::newRow("first name") << 1 << QStringList{"Dee", "Raj", "Lou"};
    QTest::newRow("third name") << 3 << QStringList{"Ann", "Bob"};
}

void RosterSafetyTest::unsavedNamesAreToldOnReload()
{
    QFETCH(int, failingName);
    QFETCH(QStringList, held);
    PermissionsApply permissions;
    if (!permissions.apply())
        QSKIP("file permissions cannot be made to bind here");
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    const QString folder = QFileInfo(show.rosterPath()).absolutePath();
    const QFile::Permissions open = QFile::permissions(folder);
    // The folder becomes read-only while the failing name is being typed.
    show.messages().setScreenProbe([&] {
        if (show.messages().prompts().size() == failingName) // prompts before this one
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        return QString();
    });
    show.messages().answers({"4", "Ann", "Bob", "Cy", "Di"});
    SetPlayers(show.ctx());
    QFile::setPermissions(folder, open);
    QCOMPARE(show.messages().messages().size(), 1); // the failed write, told at once
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Ann", "Bob", "Cy", "Di"}));
    QCOMPARE(show.rosterBytes(), CrLfLines(held));

    // The reload lists the file's names, and says that the ones on screen were
    // not saved, and which names the file holds.
    show.messages().clear();
    ViewPlayerList(show.ctx());
    QCOMPARE(show.names(), held);
    QCOMPARE(show.ui().picresult->lineTexts(), held);
    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Error"));
    QCOMPARE(shown[0].icon, MessageIcon::Warning);
    QVERIFY(shown[0].text.startsWith(QStringLiteral("The roster on screen was not saved to\n") + show.rosterPath()));
    QVERIFY2(shown[0].text.endsWith(QStringLiteral("\n\n") + held.join(u'\n')), qPrintable(shown[0].text));

    // Screen and file agree again: the next reload has nothing to say.
    ViewPlayerList(show.ctx());
    QCOMPARE(show.messages().messages().size(), 1);
}

void RosterSafetyTest::typedNamesStayOnOneLine_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("pasted line break") << QStringLiteral("Ann\nBob") << QStringLiteral("Ann Bob");
    QTest::newRow("pasted CR LF") << QStringLiteral("Ann\r\nBob") << QStringLiteral("Ann  Bob");
    QTest::newRow("line separator") << QStringLiteral("Kim\u2028Lee") << QStringLiteral("Kim Lee");
    QTest::newRow("NUL") << QString::fromUtf8("Dee\0Raj", 7) << QStringLiteral("Dee Raj");
    QTest::newRow("tab kept") << QStringLiteral("Zo\tLou") << QStringLiteral("Zo\tLou");
}

void RosterSafetyTest::typedNamesStayOnOneLine()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    ShowFixture show(CrLfLines({"Dee"}));
    show.messages().answer(typed);
    AddPlayer(show.ctx());
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", stored}));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", stored}));

    show.messages().answers({"2", typed, "Raj"});
    SetPlayers(show.ctx());
    QCOMPARE(show.rosterBytes(), CrLfLines({stored, "Raj"}));
    ViewPlayerList(show.ctx());
    QCOMPARE(show.names(), (QStringList{stored, "Raj"}));
    QVERIFY(show.messages().messages().isEmpty());
}

void RosterSafetyTest::longNameIsCutAtACharacter_data()
{
    QTest::addColumn<QString>("lead"); // so that the first mebibyte ends within a character
    QTest::addColumn<QString>("character");
    QTest::newRow("two bytes") << "x" << QStringLiteral("é");
    QTest::newRow("three bytes") << "" << QStringLiteral("€");
    QTest::newRow("four bytes") << "x" << QStringLiteral("😀");
}

void RosterSafetyTest::longNameIsCutAtACharacter()
{
    QFETCH(QString, lead);
    QFETCH(QString, character);
    const qsizetype bytesEach = character.toUtf8().size();
    // Longer than a name is kept.
    QString name = lead;
    for (qsizetype i = 0; i < 1024 * 1024 / bytesEach + 1000; ++i)
        name += character;
    ShowFixture show(CrLfLines({"Dee"}));
    show.messages().answer(name);
    AddPlayer(show.ctx());

    // Read back: the whole characters within the first mebibyte, still UTF-8;
    // and written so again.
    ViewPlayerList(show.ctx());
    QString kept = lead;
    for (qsizetype i = 0; i < (1024 * 1024 - lead.size()) / bytesEach; ++i)
        kept += character;
    QCOMPARE(show.names(), (QStringList{"Dee", kept}));
    SavePlayerList(show.ctx());
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", kept}));
    show.window().lists().saveForm()->close();
}

QTEST_MAIN(RosterSafetyTest)
#include "test_roster_safety.moc"
