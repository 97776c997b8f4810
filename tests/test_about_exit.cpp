// About, and Exit: the goodbye under the host picture, then the main window
// closes while an open player-list dialog stays, and the program ends with its
// last window.
#include "display/AboutAndExit.h"
#include "dialogs/SaveForm.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// What the right-hand side shows: V the host picture, O the statistics panel.
QString rightHandSide(MainControls& ui)
{
    // The letters always come in the order V then O, so both shown reads "VO"; isHidden reads each
    // widget's own flag even when the window is closed.
    QString shown;
    if (!ui.imgVelmora->isHidden())
        shown += u'V';
    if (!ui.picOngoing->isHidden())
        shown += u'O';
    return shown;
}

// With this as its first argument, main runs the child scenario instead of the tests.
const char* const kExitRun = "--exit-with-dialog-open";

// Run in a child process: a real event loop in which Exit is pressed while the
// save dialog is open, and the dialog is closed a moment later.
int exitWithDialogOpen(int argc, char** argv)
{
    // The child has its own QApplication and event loop, because it runs in a separate process.
    QApplication app(argc, argv);
    QTemporaryDir dir;
    ScriptedMessages messages;
    // The roster path names a file that is not yet made in the empty temporary folder.
    Show show(messages, dir.filePath(QStringLiteral("quandrel.txt")));
    QuandrelWindow window(show);
    window.show();
    // If the loop never ends, this guard stops the child after 3 s with code 3, which the parent
    // sees as a failure.
    QTimer::singleShot(3000, &app, [] { std::exit(3); });
    // Runs once the event loop has started, so Exit is pressed with a live loop under it.
    QTimer::singleShot(0, &app, [&] {
        SaveForm* dialog = window.lists().openSaveForm();
        window.controls().cmdExit->click();
        // Printed right after the click, so it shows whether Exit closed the main window straight
        // away.
        std::printf("main window %s\n", window.isVisible() ? "open" : "closed");
        // 300 ms later the dialog's state is printed, and closing it then leaves no window open.
        QTimer::singleShot(300, &app, [&, dialog] {
            std::printf("after a while: dialog %s\n", dialog->isVisible() ? "open" : "closed");
            std::fflush(stdout);
            // Closing the last open window ends app.exec() with 0.
            dialog->close();
        });
    });
    return app.exec();
}

} // namespace

class AboutExitTest : public QObject {
    Q_OBJECT
private slots:
    void aboutShowsThreeLines();
    void exitSaysGoodbyeUnderTheHost_data();
    void exitSaysGoodbyeUnderTheHost();
    void exitLeavesAnOpenDialog();
    void titleBarCloseSaysNothing();
    void programEndsWithItsLastWindow();
};

void AboutExitTest::aboutShowsThreeLines()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.ui().About->trigger();
    // The events are copied, and there must be exactly one: the About box.
    const QList<SeamEvent> shown = show.messages().events();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].kind, SeamEvent::Message);
    QCOMPARE(shown[0].title, QStringLiteral("About The Quandrel Computer"));
    QCOMPARE(shown[0].icon, MessageIcon::None);
    const QStringList lines = shown[0].text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("The Unofficial Quandrel Computer"));
    // No line may be empty or keep a stray CR or LF, so the lines are separated only by CRLF.
    for (const QString& line : lines)
        QVERIFY(!line.isEmpty() && !line.contains(u'\r') && !line.contains(u'\n'));
}

void AboutExitTest::exitSaysGoodbyeUnderTheHost_data()
{
    // Before: what the right-hand side shows and the statistics flag; what it
    // shows while the goodbye is open and after it, before the window closes.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("after");

    // While the goodbye is open, only the host picture is shown. Afterwards the host picture stays
    // if it was shown before; otherwise the statistics panel is shown exactly when the flag is on.
    QTest::newRow("nothing shown") << "" << false << "V" << "";
    QTest::newRow("host picture already shown") << "V" << false << "V" << "V";
    QTest::newRow("statistics panel shown") << "O" << true << "V" << "O";
    QTest::newRow("panel hidden by round end, flag on") << "" << true << "V" << "O";
    QTest::newRow("panel shown, flag off") << "O" << false << "V" << "";
    QTest::newRow("picture and panel shown") << "VO" << true << "V" << "V";
}

void AboutExitTest::exitSaysGoodbyeUnderTheHost()
{
    QFETCH(QString, before);
    QFETCH(bool, flag);
    QFETCH(QString, during);
    QFETCH(QString, after);

    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    MainControls& ui = show.ui();
    // The starting state is set through the screen rather than on the widgets.
    show.screen().setShown(Control::hostPicture, before.contains(u'V'));
    show.screen().setShown(Control::statisticsPanel, before.contains(u'O'));
    show.state().statsPanelShown = flag;
    const bool velmoraTicked = ui.Velmora->isChecked();
    QString afterGoodbye;
    // The probe records what the right-hand side shows while the goodbye is open.
    show.messages().setScreenProbe([&ui] { return rightHandSide(ui); });

    // What stands on the right-hand side at the moment the window closes.
    struct CloseWatch : QObject {
        MainControls& ui;
        QString& seen;
        CloseWatch(MainControls& u, QString& s) : ui(u), seen(s) {}
        // It returns false, so the Close event still reaches the window and the window closes.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Close)
                seen = rightHandSide(ui);
            return false;
        }
    } watch(ui, afterGoodbye);
    // It is installed before the click, so it catches the Close that Exit sends.
    show.window().installEventFilter(&watch);

    ui.cmdExit->click();

    const QList<SeamEvent> shown = show.messages().events();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("Goodbye"));
    QCOMPARE(shown[0].title, QStringLiteral("Wink"));
    QCOMPARE(shown[0].icon, MessageIcon::Warning);
    QCOMPARE(shown[0].screen, during);
    QCOMPARE(afterGoodbye, after);
    QCOMPARE(rightHandSide(ui), after);
    // Exit must not change the host menu's tick or the statistics flag.
    QCOMPARE(ui.Velmora->isChecked(), velmoraTicked);
    QCOMPARE(show.state().statsPanelShown, flag);
    QVERIFY(!show.window().isVisible());
    // The roster file is byte for byte the same, so Exit does not rewrite it.
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee"}));
}

void AboutExitTest::exitLeavesAnOpenDialog()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    // The QPointer becomes null when the dialog is deleted, which the wait below relies on.
    QPointer<SaveForm> dialog = show.window().lists().openSaveForm();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    // ExitShow is called directly, and processing events lets any queued close finish.
    ExitShow(show.ctx());
    QCoreApplication::processEvents();
    QVERIFY(!show.window().isVisible());
    QVERIFY(dialog && dialog->isVisible());
    // The dialog still works on its own.
    dialog->controls().cmdcancel->click();
    // Polls with events processed until Cancel has deleted the dialog.
    QTRY_VERIFY(!dialog);
    QVERIFY(!show.window().isVisible());
}

void AboutExitTest::titleBarCloseSaysNothing()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    // close() returns true when the window accepted the close.
    QVERIFY(show.window().close());
    QVERIFY(!show.window().isVisible());
    QVERIFY(show.messages().events().isEmpty());
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee"}));
}

void AboutExitTest::programEndsWithItsLastWindow()
{
    // The program ending with its last window can only be seen from outside, so the scenario runs
    // as a child copy of this executable.
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child runs on the offscreen platform, so it needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(environment);
    run.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kExitRun)});
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    // The output must be exactly these lines: the main window closed at once and the dialog was
    // still open 300 ms later. Exit code 0 shows the loop ended with the last window and not
    // through the 3 s guard.
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{"main window closed", "after a while: dialog open"}));
}

int main(int argc, char** argv)
{
    // Passing 1 for argc keeps the scenario flag out of the child's QApplication.
    if (argc > 1 && qstrcmp(argv[1], kExitRun) == 0)
        return exitWithDialogOpen(1, argv);
    QApplication app(argc, argv);
    AboutExitTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_about_exit.moc"
