// The resume on the real window, offscreen, with the data folder's lock held as
// the program holds it. A window that dies (destroyed without closing) leaves
// its evening in the journal; the next window over that folder asks, after the
// roster file's own message, with a real message box titled "Resume" (Yes and
// No), and on Yes shows every panel, box, control and tick as the window
// before showed them, the clock paused where it stood in its second, Pause
// Clock ticked, until the quiz master unticks it. Closing the window ends the
// evening; the system stopping the program does not. Without the lock no
// journal is kept.
#include "app/RunningCopy.h"
#include "files/DataFolderLock.h"
#include "journal/JournalFile.h"
#include "journal/JournalWriter.h"
#include "journal/ShowJournal.h"
#include "state/ShowState.h"
#include "support/ManualClock.h"
#include "support/ShowFixture.h"
#include "clock/RoundTimer.h"
#include "controls/TextPanel.h"
#include "dialogs/WidgetMessages.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

using namespace std::chrono_literals;

namespace {

const QStringList kNames = {"Dee", "Raj", "Lou", "Mei", "Kim"};

// What the quiz master sees of the main window, read from the real widgets.
struct Look {
    QList<PanelPrint> panels;
    QStringList boxes;
    QList<bool> shown;
    QList<bool> enabled;
    QList<bool> ticked;
    QColor timeDigits;

    bool operator==(const Look& other) const = default;
};

Look lookAt(MainControls& ui)
{
    Look look;
    for (TextPanel* panel : {ui.picresult, ui.picOngoing, ui.picbox, ui.piclevel, ui.picBank})
        look.panels.append(panel->printed());
    look.boxes = {ui.Text1->text(), ui.txttime->text()};
    const QList<QWidget*> controls = {ui.picresult, ui.picOngoing, ui.picbox,  ui.piclevel, ui.picBank,
                                      ui.Text1,     ui.txttime,    ui.cmdStart, ui.cmdstop,  ui.right,
                                      ui.wrong,     ui.cmdbank,    ui.Frame3,   ui.imgLogo,  ui.imgVelmora,
                                      ui.Command1,  ui.Command2,   ui.Command3, ui.cmdExit};
    for (QWidget* control : controls) {
        look.shown.append(control->isVisible());
        look.enabled.append(control->isEnabled());
    }
    look.ticked = {ui.logo->isChecked(), ui.Velmora->isChecked(), ui.ongoingstats->isChecked()};
    look.timeDigits = ui.txttime->palette().color(QPalette::Active, QPalette::Text);
    return look;
}

// The first part that differs, for the failure message.
QByteArray differs(const Look& a, const Look& b)
{
    for (qsizetype i = 0; i < a.panels.size(); ++i)
        if (a.panels[i] != b.panels[i])
            return "panel " + QByteArray::number(i);
    if (a.boxes != b.boxes)
        return "boxes: " + a.boxes.join('|').toUtf8() + " / " + b.boxes.join('|').toUtf8();
    if (a.shown != b.shown)
        return "shown";
    if (a.enabled != b.enabled)
        return "enabled";
    if (a.ticked != b.ticked)
        return "ticks";
    return a.timeDigits != b.timeDigits ? "time box's digits" : "nothing";
}

// One run of the program's window over a data folder of its own, holding its
// lock as the program does; its round clock read from the test's clock.
class Run {
public:
    // With the working roster file (missing when null) and what an earlier run
    // left in its folder.
    explicit Run(const QByteArray* roster, const QByteArray& journalLeft = QByteArray())
        : show([&](const QString& rosterPath) {
              const QString folder = QFileInfo(rosterPath).absolutePath();
              lock = std::make_unique<DataFolderLock>(folder);
              QCOMPARE(lock->take(), DataFolderLock::Outcome::Ours);
              if (roster)
                  WriteBytes(rosterPath, *roster);
              if (!journalLeft.isNull())
                  WriteBytes(folder + QStringLiteral("/quandrel.journal"), journalLeft);
          })
    {
        ui().roundTimer->setClockSource(clock);
    }
    // The lock lies in the fixture's folder: let go of it first.
    ~Run() { lock.reset(); }

    MainControls& ui() { return show.ui(); }
    QString journalPath() { return show.window().journal()->path(); }
    void tickNow() { QMetaObject::invokeMethod(ui().Timer1, "timeout"); }
    // The window dies: destroyed without closing; what waits reaches the disk.
    // Only the synced journal is carried over.
    QByteArray die()
    {
        const QString path = journalPath();
        show.window().journal()->writer().close();
        return ReadBytes(path);
    }

    std::unique_ptr<DataFolderLock> lock;
    ShowFixture show;
    ManualClock clock;
};

} // namespace

class ResumeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowComesBackAsItWas_data();
    void windowComesBackAsItWas();
    void questionComesAfterTheRosterMessage();
    void closingTheWindowEndsTheEvening();
    void systemStopLeavesTheEveningToResume();
    void noJournalWithoutTheLock();
    void questionIsARealYesNoBox_data();
    void questionIsARealYesNoBox();
};

void ResumeWindowTest::windowComesBackAsItWas_data()
{
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("msGone");
    QTest::newRow("in a round, 0.3 s into a second") << false << 60 << 300;
    QTest::newRow("in the last ten seconds, red digits") << false << 14 << 850;
    QTest::newRow("between rounds, after the verdict") << true << 60 << 0;
}

void ResumeWindowTest::windowComesBackAsItWas()
{
    QFETCH(bool, stop);
    QFETCH(int, seconds);
    QFETCH(int, msGone);
    const QByteArray roster = CrLfLines(kNames);
    QByteArray left;
    Look before;
    {
        Run first(&roster);
        first.show.show();
        MainControls& ui = first.ui();
        ui.ongoingstats->trigger();
        ui.txttime->setText(QString::number(seconds));
        ui.cmdStart->click();
        for (QPushButton* judge : {ui.right, ui.right, ui.cmdbank, ui.right, ui.wrong, ui.right, ui.right})
            judge->click();
        for (int tick = 0; tick < 5; ++tick) {
            first.clock.advance(1s);
            first.tickNow();
        }
        first.clock.advance(std::chrono::milliseconds(msGone));
        ui.cmdbank->click();
        ui.right->click();
        if (stop) {
            ui.cmdstop->click();
            ui.Velmora->trigger();
            ui.Command1->click();
        }
        before = lookAt(ui);
        left = first.die();
    }
    QVERIFY(DecodeJournal(left).read());

    Run second(&roster, left);
    second.show.messages().answerYesNo(true);
    second.show.show();
    QTRY_VERIFY(second.show.window().journal()->begun());
    MainControls& ui = second.ui();
    QCOMPARE(second.show.messages().questions().size(), 1);
    const Look after = lookAt(ui);
    QVERIFY2(after == before, differs(after, before).constData());
    QCOMPARE(second.show.window().progress().phase, stop ? ShowPhase::RoundEnded : ShowPhase::Running);

    if (stop) {
        QVERIFY(!ui.pauseclock->isChecked());
        QVERIFY(!ui.pauseclock->isEnabled());
        QVERIFY(!ui.Timer1->isActive());
        return;
    }
    // Paused where it stood in its second, until Pause Clock is unticked.
    QVERIFY(ui.pauseclock->isEnabled());
    QVERIFY(ui.pauseclock->isChecked());
    QVERIFY(!ui.Timer1->isActive());
    QCOMPARE(second.show.screen().clockMsGone(), msGone);
    second.clock.advance(30s);
    QVERIFY(!ui.Timer1->isActive());
    ui.pauseclock->trigger();
    QVERIFY(!ui.pauseclock->isChecked());
    QCOMPARE(ui.Timer1->interval(), 1000 - msGone);
    second.clock.advance(std::chrono::milliseconds(1000 - msGone));
    second.tickNow();
    QCOMPARE(ui.txttime->text(), QString::number(seconds - 6));
    // Judging goes on from where it stood.
    const float bank = second.show.state().roundBank;
    ui.right->click();
    ui.cmdbank->click();
    QVERIFY(second.show.state().roundBank > bank);
}

void ResumeWindowTest::questionComesAfterTheRosterMessage()
{
    const QByteArray roster = CrLfLines(kNames);
    QByteArray left;
    {
        Run first(&roster);
        first.show.show();
        first.ui().cmdStart->click();
        first.ui().right->click();
        left = first.die();
    }
    // The roster file has gone meanwhile.
    Run second(nullptr, left);
    second.show.messages().answerYesNo(false);
    second.show.show();
    QTRY_VERIFY(second.show.window().journal()->begun());
    const QList<SeamEvent> events = second.show.messages().events();
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[0].text, QStringLiteral("New Player list file created"));
    QCOMPARE(events[1].kind, SeamEvent::Question);
    QCOMPARE(events[1].title, QStringLiteral("Resume"));
    // No: afresh, as any start.
    QCOMPARE(second.show.window().progress().roundNumber, 0);
    QVERIFY(second.ui().picresult->printed().lines.isEmpty());
    QVERIFY(!second.ui().right->isVisible());
}

void ResumeWindowTest::closingTheWindowEndsTheEvening()
{
    const QByteArray roster = CrLfLines(kNames);
    Run run(&roster);
    run.show.show();
    run.ui().cmdStart->click();
    run.ui().right->click();
    const QString path = run.journalPath();
    QTRY_VERIFY(!ReadJournalFile(path).missing);
    QVERIFY(!ReadJournalFile(path).reading.entry.finished);
    run.show.window().close();
    // On the disk once the window has closed.
    const JournalReading kept = ReadJournalFile(path).reading;
    QVERIFY(kept.read());
    QVERIFY(kept.entry.finished);
    QCOMPARE(kept.entry.state.rightScore[1], 1.0f);
}

// The real program, stopped by the system (SIGTERM) while its Resume question
// is open: the box closes, but the evening stays to be resumed.
void ResumeWindowTest::systemStopLeavesTheEveningToResume()
{
    const QString binary = qEnvironmentVariable("QUANDREL_BINARY");
    if (binary.isEmpty())
        QSKIP("QUANDREL_BINARY names the program to start; CTest sets it");
    const QByteArray roster = CrLfLines(kNames);
    QByteArray left;
    {
        Run first(&roster);
        first.show.show();
        first.ui().cmdStart->click();
        first.ui().right->click();
        left = first.die();
    }
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/quandrel"));
    WriteBytes(folder + QStringLiteral("/quandrel.txt"), roster);
    WriteBytes(folder + QStringLiteral("/quandrel.journal"), left);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    program.setProcessEnvironment(environment);
    program.start(binary, QStringList());
    QVERIFY(program.waitForStarted(5000));
    // Up, its window shown and the question open a moment later.
    QVERIFY(QTest::qWaitFor([&] { return RunningCopy::bringToFront(folder, 500); }, 10000));
    QTest::qWait(500);
    QCOMPARE(program.state(), QProcess::Running);
    ::kill(pid_t(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(ReadBytes(folder + QStringLiteral("/quandrel.journal")), left);
}

void ResumeWindowTest::noJournalWithoutTheLock()
{
    ShowFixture show(CrLfLines(kNames));
    show.show();
    QVERIFY(!show.window().journal());
    show.ui().cmdStart->click();
    show.ui().right->click();
    QTest::qWait(50);
    QVERIFY(!QFileInfo::exists(QFileInfo(show.rosterPath()).absolutePath() + QStringLiteral("/quandrel.journal")));
}

void ResumeWindowTest::questionIsARealYesNoBox_data()
{
    QTest::addColumn<QString>("press"); // the button pressed, or a key
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("Enter: Yes is the default") << "Enter" << true;
    QTest::newRow("Escape: No") << "Escape" << false;
}

void ResumeWindowTest::questionIsARealYesNoBox()
{
    QFETCH(QString, press);
    QFETCH(bool, yes);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            buttons.append(box->standardButton(button) == QMessageBox::Yes ? "Yes" : "No");
        if (press == "Enter" || press == "Escape")
            QTest::keyClick(box, press == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
        else
            box->button(press == "Yes" ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    answer.start(20);
    WidgetMessages messages;
    QCOMPARE(messages.AskYesNo(QStringLiteral("Resume the round?"), QStringLiteral("Resume")), yes);
    QCOMPARE(title, QStringLiteral("Resume"));
    QCOMPARE(text, QStringLiteral("Resume the round?"));
    QCOMPARE(icon, QMessageBox::Question);
    buttons.sort();
    QCOMPARE(buttons, QStringList({"No", "Yes"}));
}

QTEST_MAIN(ResumeWindowTest)
#include "test_resume_window.moc"
