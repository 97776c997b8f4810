// Taking up again an evening that the journal kept: whether there is one worth
// it, the question that says what was going on, and putting it back.
#pragma once

#include <QString>

class EveningRecorder;
struct JournalEntry;
struct ShowContext;

// A round has been started that evening: before it, the roster file holds all
// there is, and nothing needs resuming.
bool WorthResuming(const JournalEntry& entry);

// The question, beginning with "Resume": in a round, who was to answer, the
// round's bank and the time left; between rounds, the evening's total and the
// last round's strongest link.
QString ResumeQuestion(const JournalEntry& entry);

// Puts the show back as the journal holds it: the record, how far the evening
// had come, every panel, box, control and tick of the window, and the evening's
// record of rounds. A running round comes back with its clock paused, where it
// stood in its second, and Pause Clock ticked, until the quiz master unticks
// it. The working roster file's path stays this run's.
void ResumeShow(ShowContext& ctx, const JournalEntry& entry, EveningRecorder& evening);
