// The main window: builds the controls, draws the show on them and turns each
// event into one operation on the show.
#include "app/QuandrelWindow.h"

#include "app/ActivationWatch.h"
#include "app/FirstFrame.h"
#include "app/LanguageChoice.h"
#include "app/QuitOnSignal.h"
#include "app/SoundStart.h"
#include "console/ConsoleView.h"
#include "show/Show.h"
#include "display/AboutAndExit.h"
#include "display/ViewMenu.h"
#include "journal/ShowJournal.h"
#include "listfiles/LoadPlayerList.h"
#include "listfiles/SavePlayerList.h"
#include "record/EveningExport.h"
#include "roster/AddPlayer.h"
#include "roster/RemovePlayer.h"
#include "roster/SetPlayers.h"
#include "roster/ViewPlayerList.h"
#include "round/Answers.h"
#include "round/ClockPause.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "screen/HandlerAbandon.h"
#include "state/StartupHandlers.h"
#include "audience/AudienceSwitch.h"
#include "scoreboard/BrowserScoreboard.h"
#include "chart/EveningChartWindow.h"
#include "card/QuestionCardSwitch.h"
#include "access/FocusAfterDialogs.h"
#include "console/HistoryItems.h"
#include "console/MainLayout.h"
#include "console/MenuShortcutGuard.h"
#include "console/ConsoleZoom.h"
#include "console/UndoNote.h"
#include "dialogs/SaveFileChoice.h"
#include "dialogs/ShortcutSheet.h"
#include "access/ShowAnnouncer.h"
#include "controls/TextBoxAccessible.h"
#include "controls/TextPanelAccessible.h"

#include <QAction>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

QuandrelWindow::QuandrelWindow(Show& show)
    : m_show(show), m_lists(this, show.messages(), show.store())
{
    TextPanelAccessible::installFactory();
    TextBoxAccessible::installFactory();
    m_ui = BuildMainWindow(this);
    m_ui.Timer1 = show.clockTimer();
    m_ui.roundTimer = &show.clock();
    m_view = new ConsoleView(m_ui, show.feed(), show.board(), this);
    show.setWindowRequests({[this] { m_lists.openSaveForm(); }, [this] { m_lists.openLoadForm(); },
                            [this] { close(); }});
    new MenuShortcutGuard(this);
    new UndoNote(m_ui.undonote, show.history());
    m_zoom = new ConsoleZoom(m_ui);
    m_audience = new AudienceSwitch(this, m_ui.audiencedisplay, show.feed(), [&show] { return show.snapshot(); });
    m_scoreboard = new BrowserScoreboard(this, m_ui.browserscoreboard, show.feed(), [&show] { return show.snapshot(); });
    m_activation = new ActivationWatch(this, [&show] { show.run(OnWindowActivate); });
    new LanguageChoice(m_ui, show.messages(), this);
    m_questionCard = new QuestionCardSwitch(this, m_ui.saved, m_ui.round, m_ui.statistics, show.feed(),
                                            [&show] { return show.snapshot(); });
    connect(m_questionCard, &QuestionCardSwitch::loadChosen, this, [this](const QString& path) { m_show.loadQuestions(path); });
    connect(m_questionCard, &QuestionCardSwitch::skipAsked, this, [this] { m_show.skipQuestion(); });
    connect(m_questionCard, &QuestionCardSwitch::resetAsked, this, [this] { m_show.resetAskedQuestions(); });
    connect(m_questionCard, &QuestionCardSwitch::roomShown, this, [this](bool shown) { m_show.setCardToRoom(shown); });
    wireEvents();
    // For screen readers: what changed, and the focus back on a control after a dialog.
    new ShowAnnouncer(m_ui, show.feed(), this);
    new FocusAfterDialogs(this, m_ui);
    // The room's cues, once the first frame is up.
    new SoundStart(this, m_ui.statistics, m_ui.audiencedisplay, show.feed(), [&show] { return show.snapshot(); });
    show.run(OnWindowLoad);
    // Only the copy that holds the data folder's lock keeps the journal
    // there; it begins once the roster is first listed.
    show.keepJournal();
}

// The window goes before the show it views: nothing may ask it of anything
// after this.
QuandrelWindow::~QuandrelWindow()
{
    m_show.setWindowRequests({});
}

ShowState& QuandrelWindow::showState()
{
    return m_show.state();
}

ShowProgress& QuandrelWindow::progress()
{
    return m_show.progress();
}

ShowContext& QuandrelWindow::context()
{
    return m_show.context();
}

ShowFeed& QuandrelWindow::feed()
{
    return m_show.feed();
}

ShowScreen& QuandrelWindow::showScreen()
{
    return m_show.boardScreen();
}

EveningRecorder& QuandrelWindow::evening()
{
    return m_show.evening();
}

RoundHistory& QuandrelWindow::history()
{
    return m_show.history();
}

ShowJournal* QuandrelWindow::journal() const
{
    return m_show.journal();
}

namespace {
// Each event runs exactly one handler, with the window's context, and the feed
// then tells what the show looks like; unless the program quits while one of
// its boxes is open, which abandons it.
template <typename Sender, typename Signal>
void route(QuandrelWindow* window, Sender* sender, Signal signal, ShowHandler handler)
{
    QObject::connect(sender, signal, window, [window, handler] { window->theShow().run(handler); });
}
} // namespace

void QuandrelWindow::wireEvents()
{
    route(this, m_ui.cmdStart, &QPushButton::clicked, StartRound);
    route(this, m_ui.cmdstop, &QPushButton::clicked, StopRound);
    route(this, m_ui.Command1, &QPushButton::clicked, PutThreeMinutes);
    route(this, m_ui.Command2, &QPushButton::clicked, TakeTenSeconds);
    route(this, m_ui.Command3, &QPushButton::clicked, ShowTotalBank);
    route(this, m_ui.cmdExit, &QPushButton::clicked, ExitShow);

    route(this, m_ui.peopleset, &QAction::triggered, SetPlayers);
    route(this, m_ui.peopleadd, &QAction::triggered, AddPlayer);
    route(this, m_ui.peopleremove, &QAction::triggered, RemovePlayer);
    route(this, m_ui.peopleview, &QAction::triggered, ViewPlayerList);
    route(this, m_ui.loadplayerlist, &QAction::triggered, LoadPlayerList);
    route(this, m_ui.saveplayerlist, &QAction::triggered, SavePlayerList);
    route(this, m_ui.logo, &QAction::triggered, ToggleLogo);
    route(this, m_ui.Velmora, &QAction::triggered, ToggleHostPicture);
    route(this, m_ui.ongoingstats, &QAction::triggered, ToggleOngoingStats);
    route(this, m_ui.About, &QAction::triggered, ShowAbout);

    // What the quiz master types into the two boxes, however it got there.
    connect(m_ui.Text1, &QLineEdit::textChanged, this, [this](const QString& text) { m_show.typed(Box::player, text); });
    connect(m_ui.txttime, &QLineEdit::textChanged, this, [this](const QString& text) { m_show.typed(Box::time, text); });

    // The evening's record changes nothing of the show: these only read it.
    connect(m_ui.exportevening, &QAction::triggered, this, &QuandrelWindow::exportEvening);
    connect(m_ui.eveningchart, &QAction::triggered, this, &QuandrelWindow::openEveningChart);
    wireRoundMenu();
}

// Correct, Wrong and Bank are kept in the round's history, which Undo and Redo
// step through; each of them runs as one event, and the feed follows.
void QuandrelWindow::wireRoundMenu()
{
    const auto judge = [this](QPushButton* button, ShowHandler handler, const QString& judgement) {
        connect(button, &QPushButton::clicked, this, [this, handler, judgement] { m_show.judge(handler, judgement); });
    };
    judge(m_ui.right, AnswerCorrect, tr("Correct"));
    judge(m_ui.wrong, AnswerWrong, tr("Wrong"));
    judge(m_ui.cmdbank, BankMoney, tr("Bank"));
    connect(m_ui.undo, &QAction::triggered, this, [this] { m_show.undo(); });
    connect(m_ui.redo, &QAction::triggered, this, [this] { m_show.redo(); });
    FollowHistory(m_show.history(), m_ui.undo, m_ui.redo);
    route(this, m_ui.pauseclock, &QAction::triggered, TogglePauseClock);
    connect(m_ui.shortcuts, &QAction::triggered, this, &QuandrelWindow::showShortcutSheet);
}

void QuandrelWindow::showShortcutSheet()
{
    if (!m_shortcutSheet)
        m_shortcutSheet = new ShortcutSheet(this);
    m_shortcutSheet->showOnTop();
}

void QuandrelWindow::exportEvening()
{
    ExportEvening(m_show.evening().record(), m_show.messages(), [this](const QString& suggested) {
        return ChooseFileToWrite(this, {tr("Export Evening"), QStringLiteral("exporteveningdialog"),
                                        suggested, tr("CSV files (*.csv)"), QStringLiteral("csv")});
    });
}

void QuandrelWindow::openEveningChart()
{
    if (!m_eveningChart)
        m_eveningChart = new EveningChartWindow(m_show.evening(), m_show.messages(), this);
    m_eveningChart->show();
    m_eveningChart->raise();
    m_eveningChart->activateWindow();
}

void QuandrelWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    m_ui.Text1->setFocus();
    // The program makes itself the active window; there may be no window manager
    // to do it. The roster is listed once the window is up, activated or not,
    // and the journal begun, both after the first frame.
    activateWindow();
    FirstFrame::after(this, [this] {
        m_activation->firstShown();
        if (ShowJournal* journal = m_show.journal())
            HandlerAbandon::Run([journal] { journal->begin(); });
    });
}

// Exit, or the window closed by the quiz master, ends the evening; a stop
// asked for by the system (a signal) leaves it to be resumed.
void QuandrelWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && m_show.journal() && !QuitOnSignal::requested())
        m_show.journal()->finish();
}
