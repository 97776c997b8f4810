// The show as the journal keeps it, taken from the running show.
#include "journal/JournalEntry.h"

#include "record/EveningRecorder.h"
#include "state/ShowContext.h"

JournalEntry TakeJournalEntry(ShowContext& ctx, const EveningRecorder& evening)
{
    JournalEntry entry;
    entry.state = ctx.state;
    entry.state.rosterPath.clear();
    entry.progress = ctx.progress;
    entry.screen = TakeShownScreen(ctx.screen);
    entry.record = evening.record();
    return entry;
}
