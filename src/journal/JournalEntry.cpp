// The show as the journal keeps it, taken from the running show.
#include "journal/JournalEntry.h"

#include "board/BoardScreen.h"
#include "record/EveningRecorder.h"
#include "state/ShowContext.h"

JournalEntry TakeJournalEntry(ShowContext& ctx, const EveningRecorder& evening)
{
    JournalEntry entry;
    entry.state = ctx.state;
    entry.state.rosterPath.clear();
    entry.progress = ctx.progress;
    entry.board = ctx.board.board();
    // The clock is not kept as it ran: a resumed round starts it paused.
    entry.board.clockRunning = entry.board.clockPaused = entry.board.lastSeconds = false;
    entry.clockMsGone = ctx.board.clockMsGone();
    entry.record = evening.record();
    return entry;
}
