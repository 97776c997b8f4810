// The show and the events run on it.
#include "show/Show.h"

#include "feed/RunHandler.h"
#include "files/DataFolderLock.h"
#include "journal/ShowJournal.h"
#include "round/RoundClock.h"
#include "screen/HandlerAbandon.h"
#include "state/ShowBounds.h"
#include "stats/OngoingStats.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>

Show::Show(MessageSeam& messages, const QString& rosterPath, QObject* parent)
    : QObject(parent),
      m_clockTimer(new QTimer(this)),
      m_clock(new RoundTimer(m_clockTimer)),
      m_board(*m_clock),
      m_messages(messages),
      m_store(m_state.rosterPath, m_messages),
      m_context{m_state, m_progress, m_board, m_board, m_messages, m_store, m_feed, rosterPath},
      m_history(m_context)
{
    m_clockTimer->setObjectName(QStringLiteral("Timer1"));
    m_clockTimer->setInterval(1000);
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    // The main window shows each change of the board as the rules make it.
    m_board.setFollower([this] { m_feed.showBoard(m_context); });
    // After the round timer's own, which arms the next tick first.
    connect(m_clockTimer, &QTimer::timeout, this, [this] { run(ClockTick); });
    m_evening.listen(m_feed);
}

Show::~Show() = default;

// Each event may be abandoned at a box when the program is asked to quit; it
// is then never published as over.
// The feed tells its listeners which event each snapshot comes of.
void Show::run(ShowHandler handler)
{
    const auto eventEnds = qScopeGuard([this, outer = m_feed.beginEvent(ShowEventKind::Handler, handler)] {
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
    const auto eventEnds = qScopeGuard([this, outer = m_feed.beginEvent(ShowEventKind::Judgement, handler)] {
        m_feed.endEvent(outer);
    });
    HandlerAbandon::Run([&] { RunHandler(m_context, [&] { m_history.judge(handler, judgement); }); });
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
