// Start-up, the working roster file, the two views and when activation lists
// the roster again.
#include "dialogs/LoadForm.h"
#include "dialogs/SaveForm.h"
#include "state/RosterProcedures.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Each slot builds its own fixture and roster file, so no state carries over from one test to the
// next.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void missingFileIsCreatedEmptyWithOneMessage();
    void existingFileIsRead();
    void rosterReadsFieldsAndStopsAtTwenty();
    void newShowStartsFromNothing();
    void missingFolderIsCreated();
    void unusableFolderStillOpensAndSaysSoOnce();
    void fileRemovedWhileRunningGetsRosterBack();
    void viewsSwitchTheirControls();
    void firstShowListsTheRoster();
    void activationAfterDialogListsAgain();
    void activationAfterOtherWindowDoesNot();
};

void StartupTest::missingFileIsCreatedEmptyWithOneMessage()
{
    // With no roster file, start-up creates an empty one and shows exactly one Information
    // message. Showing the window afterwards leaves the roster panel blank and adds no second
    // message.
    ShowFixture show(std::nullopt);
    const QList<SeamEvent> shown = show.messages().events();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, SeamEvent::Message);
    QCOMPARE(shown[0].text, QStringLiteral("New Player list file created"));
    QCOMPARE(shown[0].title, QStringLiteral("Information"));
    QCOMPARE(shown[0].icon, MessageIcon::Information);
    QVERIFY(QFileInfo::exists(show.rosterPath()));
    QCOMPARE(show.rosterBytes(), QByteArray());
    QCOMPARE(show.state().playerCount, qint16(0));
    QVERIFY(show.state().firstGame);

    show.show();
    QCOMPARE(show.ui().picresult->text(), QString());
    QCOMPARE(show.messages().events().size(), 1);
}

void StartupTest::existingFileIsRead()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    QVERIFY(show.messages().events().isEmpty());
    QCOMPARE(show.state().playerCount, qint16(3));
    // After reading, the current player is the last one listed, so three names give a current
    // player of 3.
    QCOMPARE(show.state().currentPlayer, qint16(3));
    QCOMPARE(show.names(), (QStringList{"Dee", "Raj", "Lou"}));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", "Raj", "Lou"}));
    QVERIFY(show.state().firstGame);
}

void StartupTest::rosterReadsFieldsAndStopsAtTwenty()
{
    QStringList many;
    // Twenty-five names are written, but only the first twenty are kept. Names are indexed from 1,
    // so playerName[20] holds P20.
    for (int i = 1; i <= 25; ++i)
        many.append(QStringLiteral("P%1").arg(i));
    ShowFixture show(CrLfLines(many));
    QCOMPARE(show.state().playerCount, qint16(20));
    QCOMPARE(show.state().playerName[20], QStringLiteral("P20"));
    QCOMPARE(show.ui().picresult->lines().size(), 20);

    // Names above the new count stay as they were.
    show.writeRoster("Lee, Sam\r\n  Dee\r\n\r\n\"Kim, Jo\"");
    LoadRoster(show.ctx());
    QCOMPARE(show.names(), (QStringList{"Lee", "Sam", "Dee", "", "Kim, Jo"}));
    QCOMPARE(show.state().currentPlayer, qint16(5));
    QCOMPARE(show.state().playerName[6], QStringLiteral("P6"));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Lee", "Sam", "Dee", "", "Kim, Jo"}));
}

void StartupTest::newShowStartsFromNothing()
{
    ShowFixture show(CrLfLines({"Dee"}));
    const ShowState& state = show.state();
    QCOMPARE(state.rosterPath, show.rosterPath());
    QCOMPARE(state.totalBank, 0);
    QCOMPARE(state.roundBank, 0.0f);
    QCOMPARE(state.lowestPlayer, qint16(0));
    QCOMPARE(state.strongestPlayer, qint16(0));
    QCOMPARE(state.chainLevel, qint16(0));
    QCOMPARE(state.timeLeft, qint16(0));
    QVERIFY(!state.statsPanelShown);
    QCOMPARE(state.playerName[0], QString());
    // The chain values run over indexes 0 to 10. The per-player scores run over 0 to 20 and are
    // checked through their sum.
    for (int i = 0; i <= 10; ++i)
        QCOMPARE(state.chainValue[i], qint16(0));
    for (int i = 0; i <= 20; ++i) {
        QCOMPARE(state.rightScore[i] + state.wrongScore[i] + state.bankedAmount[i] + state.strength[i], 0.0f);
    }
}

void StartupTest::missingFolderIsCreated()
{
    ShowFixture show(std::nullopt);
    QVERIFY(QFileInfo(show.rosterPath()).absoluteDir().exists());
}

void StartupTest::unusableFolderStillOpensAndSaysSoOnce()
{
    // A file stands where the data folder should be.
    QTemporaryDir dir;
    // Writing a file named "blocked" stops the data folder from being created at that path.
    WriteBytes(dir.filePath(QStringLiteral("blocked")), "x");
    ScriptedMessages messages;
    Show show(messages, dir.filePath(QStringLiteral("blocked/quandrel.txt")));
    QuandrelWindow window(show);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // This waits until the window has reached the roster view before the roster is loaded again.
    QTRY_VERIFY(!window.controls().picresult->isHidden());
    LoadRoster(window.context());

    // An empty result from NotOneError counts as passing. Otherwise its text becomes the failure
    // message.
    const QString wrong = NotOneError(messages.messages(), {dir.filePath(QStringLiteral("blocked"))});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(window.showState().playerCount, qint16(0));
    QVERIFY(window.showState().firstGame);
}

void StartupTest::fileRemovedWhileRunningGetsRosterBack()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    // The file is deleted behind the running show. LoadRoster then writes it back from the names
    // held in memory, with no message.
    QVERIFY(QFile::remove(show.rosterPath()));
    LoadRoster(show.ctx());
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj"}));
    QCOMPARE(show.names(), (QStringList{"Dee", "Raj"}));
    QVERIFY(show.messages().events().isEmpty());
}

void StartupTest::viewsSwitchTheirControls()
{
    ShowFixture show(CrLfLines({"Dee"}));
    MainControls& ui = show.ui();
    // The play controls show only in the play view. The untouched controls stay visible in both
    // views.
    const QList<QWidget*> play = {ui.right, ui.wrong, ui.cmdbank, ui.Frame3, ui.piclevel};
    const QList<QWidget*> untouched = {ui.picbox, ui.picBank, ui.Text1, ui.cmdStart, ui.cmdstop};

    ShowPlayView(show.screen());
    QVERIFY(ui.picresult->isHidden());
    for (QWidget* control : play)
        QVERIFY2(!control->isHidden(), qPrintable(control->objectName()));
    for (QWidget* control : untouched)
        QVERIFY2(!control->isHidden(), qPrintable(control->objectName()));

    ShowRosterView(show.screen());
    QVERIFY(!ui.picresult->isHidden());
    for (QWidget* control : play)
        QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
    for (QWidget* control : untouched)
        QVERIFY2(!control->isHidden(), qPrintable(control->objectName()));
}

void StartupTest::firstShowListsTheRoster()
{
    ShowFixture show(CrLfLines({"Dee"}));
    // The file changes between start-up and the first showing: the showing lists it.
    show.writeRoster(CrLfLines({"Raj", "Lou"}));
    ShowPlayView(show.screen());
    show.show();
    QCOMPARE(show.names(), (QStringList{"Raj", "Lou"}));
    QVERIFY(!show.ui().picresult->isHidden());
    QVERIFY(show.ui().piclevel->isHidden());
    QVERIFY(show.ui().Text1->hasFocus());
}

void StartupTest::activationAfterDialogListsAgain()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();

    // The first pass uses the Save form and the second the Load form. While each dialog is open,
    // the roster is rewritten and the play view is set, so relisting after the dialog closes can
    // be seen.
    for (int round = 0; round < 2; ++round) {
        QWidget* dialog = round == 0 ? static_cast<QWidget*>(show.window().lists().openSaveForm())
                                     : static_cast<QWidget*>(show.window().lists().openLoadForm());
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const QByteArray names = CrLfLines({QStringLiteral("Kim%1").arg(round)});
        show.writeRoster(names);
        ShowPlayView(show.screen());
        dialog->close();
        // The program hands activation back to the main window itself.
        QTRY_VERIFY(show.window().isActiveWindow());
        QTRY_COMPARE(show.names(), QStringList{QStringLiteral("Kim%1").arg(round)});
        QVERIFY(!show.ui().picresult->isHidden());
    }
}

void StartupTest::activationAfterOtherWindowDoesNot()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    show.writeRoster(CrLfLines({"Raj"}));

    // A window that is not one of the player-list dialogs (as a message box).
    QWidget other;
    // The object name makes this window look like a message box rather than one of the player-list
    // dialogs.
    other.setObjectName(QStringLiteral("qt_msgbox"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    other.close();
    show.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&show.window()));
    // Pending activation events are processed first, so any relisting would already have happened
    // before the names are compared.
    QCoreApplication::processEvents();
    QCOMPARE(show.names(), QStringList{"Dee"});
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
