// The one feed of the show. After every event (a handler, a clock tick, Undo
// and Redo) it carries a snapshot of the show to whoever listens: the main
// window, the audience display, the round's history, the journal, the
// evening's record, the screen-reader announcer and the browser scoreboard.
// Each change of the board it carries at once, on its own, so that the main
// window shows it as the rules make it. No snapshot is taken when nobody
// listens.
#pragma once

#include "board/Board.h"
#include "board/BoardChanges.h"
#include "feed/ShowEvent.h"
#include "feed/ShowSnapshot.h"

#include <QObject>

struct ShowContext;

class ShowFeed : public QObject {
    Q_OBJECT
public:
    // Takes a snapshot of the show and sends it, numbered, to every listener.
    void publish(const ShowContext& ctx);
    // The same once an event has been handled to its end, then says so: what
    // stands now is whole, unlike what an announcement publishes while its
    // handler still waits for the message box.
    void publishSettled(const ShowContext& ctx);
    // Sends what changed on the board, if anything did, to the board's views.
    void showBoard(const ShowContext& ctx);
    // How many snapshots have been sent.
    quint64 published() const { return m_published; }

    // The event the show is handling, for whoever hears its snapshots.
    const ShowEvent& event() const { return m_event; }
    // The show begins an event, numbered after the last; returns the one it
    // interrupts (a clock tick while a message box waits), which `endEvent`
    // puts back.
    ShowEvent beginEvent(ShowEventKind kind, ShowHandler handler = nullptr,
                         ShowEventAction action = ShowEventAction::Other);
    void endEvent(const ShowEvent& outer);
    // An announcement to the room has been made in the event.
    void announced() { ++m_event.announcements; }

signals:
    // The board and what has just changed on it.
    void boardChanged(const Board& board, const BoardChanges& changes);
    // `boardChanges`: what changed on the board since the snapshot before.
    void changed(const ShowSnapshot& snapshot, quint64 number, const BoardChanges& boardChanges);
    // An event has been handled to its end; what stands now is whole.
    void settled();

private:
    quint64 m_published = 0;
    ShowEvent m_event;
    quint64 m_events = 0;
    // What changed on the board since the last snapshot, shown or not.
    BoardChanges m_sinceSnapshot;
};
