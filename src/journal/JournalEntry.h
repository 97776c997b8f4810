// What the journal keeps of the evening to go on after the program or the
// computer died: the show's whole record (figures, chain, bank, whose turn,
// time left, the evening's total, the last round's strongest player, whether
// a round has been played), how far the evening has come, what the window
// shows, the evening's record of rounds, and whether the evening finished
// normally. A plain value, written and read whole.
#pragma once

#include "board/Board.h"
#include "record/EveningRecord.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"

class EveningRecorder;
struct ShowContext;

struct JournalEntry {
    // The evening ended with Exit or with the main window closed: there is
    // nothing to resume.
    bool finished = false;
    // The working roster file's path is not kept: it is where the program
    // finds the journal.
    ShowState state;
    ShowProgress progress;
    // What the main window showed, and how many milliseconds (0 to 999) of
    // the clock's current second had run.
    Board board;
    int clockMsGone = 0;
    EveningRecord record;
};

// The show as it stands, with the window and the evening's record.
JournalEntry TakeJournalEntry(ShowContext& ctx, const EveningRecorder& evening);
