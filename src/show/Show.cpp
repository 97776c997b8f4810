// The show and the events run on it.
#include "show/Show.h"

#include "feed/RunHandler.h"
#include "files/DataFolderLock.h"
#include "journal/ShowJournal.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "screen/HandlerAbandon.h"
#include "state/ShowBounds.h"
#include "stats/OngoingStats.h"
#include "screen/MessageSeam.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

namespace {

// The handlers that the feed's listeners tell apart, by name.
ShowEventAction actionOf(ShowHandler handler)
{
    if (handler == AnswerCorrect)
        return ShowEventAction::Correct;
    if (handler == AnswerWrong)
        return ShowEventAction::Wrong;
    if (handler == BankMoney)
        return ShowEventAction::Bank;
    if (handler == ClockTick)
        return ShowEventAction::ClockTick;
    return ShowEventAction::Other;
}

} // namespace

Show::Show(MessageSeam& messages, const QString& rosterPath, QObject* parent)
    : QObject(parent),
      m_clockTimer(new QTimer(this)),
      m_clock(new RoundTimer(m_clockTimer)),
      m_board(*m_clock),
      m_messages(messages),
      m_store(m_state.rosterPath, m_messages),
      m_context{m_state, m_progress, m_board, m_board, m_messages, m_store, m_feed, rosterPath},
      m_history(m_context),
      m_questions(m_progress, QFileInfo(rosterPath).absolutePath())
{
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    m_clockTimer->setInterval(1000);
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    // The main window shows each change of the board as the rules make it.
    m_board.setFollower([this] { m_feed.showBoard(m_context); });
    // After the round timer's own, which arms the next tick first.
    connect(m_clockTimer, &QTimer::timeout, this, [this] { run(ClockTick); });
    m_evening.listen(m_feed);
    // The set in use at the last run, where it had come to; the place reached
    // is remembered after each event, once the event is over.
    m_questions.restore();
    connect(&m_feed, &ShowFeed::settled, this, [this] {
        if (m_rememberQueued)
            return;
        m_rememberQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rememberQueued = false;
            m_questions.remember();
        });
    });
}

Show::~Show() = default;

// Each event may be abandoned at a box when the program is asked to quit; it
// is then never published as over.
// The feed tells its listeners which event each snapshot comes of.
void Show::run(ShowHandler handler)
{
    const auto eventEnds = qScopeGuard([this, outer = m_feed.beginEvent(ShowEventKind::Handler, handler, actionOf(handler))] {
        m_feed.endEvent(outer);
    });
    HandlerAbandon::Run([this, handler] {
        RunHandler(m_context, [this, handler] {
            const QStringList namesBefore = NamesHeld(m_state);
            handler(m_context);
            ClearLeftoverStats(m_context, namesBefore);
        });
    });
}

void Show::judge(ShowHandler handler, const QString& judgement)
{
    const auto eventEnds = qScopeGuard([this, outer = m_feed.beginEvent(ShowEventKind::Judgement, handler, actionOf(handler))] {
        m_feed.endEvent(outer);
    });
    // A question answered, right or wrong, is used up with the judgement, and
    // comes back with its Undo; a bank asks the banking player the same one.
    const bool answered = handler == AnswerCorrect || handler == AnswerWrong;
    const auto judged = [this, handler, answered](ShowContext& ctx) {
        const bool running = ctx.progress.phase == ShowPhase::Running;
        handler(ctx);
        if (answered && running)
            m_questions.useUp();
    };
    HandlerAbandon::Run([&] { RunHandler(m_context, [&] { m_history.judge(judged, judgement); }); });
}

bool Show::loadQuestions(const QString& path)
{
    const QString title = QCoreApplication::translate("Show", "Load Questions");
    if (m_progress.phase == ShowPhase::Running) {
        m_messages.ShowMessage(QCoreApplication::translate(
                                   "Show", "Questions cannot be loaded while a round runs. Load them between rounds."),
                               title, MessageIcon::Warning);
        return false;
    }
    const QString refusal = m_questions.load(path);
    if (!refusal.isEmpty()) {
        m_messages.ShowMessage(
            refusal + u' ' + QCoreApplication::translate("Show", "The questions in use stay as they were."), title,
            MessageIcon::Warning);
        return false;
    }
    HandlerAbandon::Run([this] { RunHandler(m_context, [] {}); });
    return true;
}

void Show::skipQuestion()
{
    HandlerAbandon::Run([this] { RunHandler(m_context, [this] { m_questions.useUp(); }); });
}

void Show::resetAskedQuestions()
{
    HandlerAbandon::Run([this] { RunHandler(m_context, [this] { m_questions.reset(); }); });
}

void Show::setCardToRoom(bool shown)
{
    if (m_progress.cardToRoom == shown)
        return;
    HandlerAbandon::Run([this, shown] { RunHandler(m_context, [this, shown] { m_progress.cardToRoom = shown; }); });
}

void Show::undo()
{
    const auto eventEnds = qScopeGuard([this, outer = m_feed.beginEvent(ShowEventKind::Undo)] { m_feed.endEvent(outer); });
    HandlerAbandon::Run([this] { RunHandler(m_context, [this] { m_history.undo(); }); });
}

void Show::redo()
{
    const auto eventEnds = qScopeGuard([this, outer = m_feed.beginEvent(ShowEventKind::Redo)] { m_feed.endEvent(outer); });
    HandlerAbandon::Run([this] { RunHandler(m_context, [this] { m_history.redo(); }); });
}

void Show::typed(Box box, const QString& text)
{
    if (m_board.board().box(box) == text)
        return;
    m_board.typed(box, text);
    if (m_journal)
        m_journal->keep();
}

void Show::keepJournal()
{
    if (m_journal || !DataFolderLock::ours(QFileInfo(m_context.workingRosterPath).absolutePath()))
        return;
    m_journal = new ShowJournal(m_context, m_evening, this);
}

void Show::setWindowRequests(WindowRequests requests)
{
    m_board.setRequests(std::move(requests));
}

ShowSnapshot Show::snapshot() const
{
    return TakeSnapshot(m_state, m_progress, m_board.board());
}
