// The one feed of the show.
#include "feed/ShowFeed.h"

#include "board/BoardScreen.h"
#include "state/ShowContext.h"

#include <QMetaMethod>

void ShowFeed::showBoard(const ShowContext& ctx)
{
    // Nothing is sent when the board has no changes; those taken are also gathered into
    // m_sinceSnapshot for the next snapshot.
    if (!ctx.board.hasChanges())
        return;
    const BoardChanges changes = ctx.board.takeChanges();
    m_sinceSnapshot.add(changes);
    emit boardChanged(ctx.board.board(), changes);
}

void ShowFeed::publish(const ShowContext& ctx)
{
    showBoard(ctx);
    // The board's views are updated first even when nobody listens; m_published then counts only
    // snapshots actually sent.
    if (!isSignalConnected(QMetaMethod::fromSignal(&ShowFeed::changed)))
        return;
    ++m_published;
    // The gathered board changes go with the snapshot and m_sinceSnapshot starts empty again.
    emit changed(TakeSnapshot(ctx.state, ctx.progress, ctx.board.board()), m_published,
                 std::exchange(m_sinceSnapshot, BoardChanges()));
}

void ShowFeed::publishSettled(const ShowContext& ctx)
{
    publish(ctx);
    emit settled();
}

ShowEvent ShowFeed::beginEvent(ShowEventKind kind, ShowHandler handler, ShowEventAction action)
{
    // m_events is raised before use, so the first event is number 1, each starting with no
    // announcements.
    return std::exchange(m_event, ShowEvent{kind, handler, action, ++m_events, 0});
}

void ShowFeed::endEvent(const ShowEvent& outer)
{
    m_event = outer;
}
