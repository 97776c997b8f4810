// What the show is handling while its feed publishes: a handler run by the
// quiz master's controls or by the round clock, a judgement kept in the
// round's history, Undo or Redo. Each event has its number, and counts the
// announcements made to the room while it runs. Listeners of the feed tell
// by it what brought a snapshot about, which the snapshot itself does not say
// (Undo puts back a snapshot exactly as it was).
#pragma once

#include "state/ShowContext.h"

#include <QtGlobal>

enum class ShowEventKind { None, Handler, Judgement, Undo, Redo };

// The handler by name, for those that listeners tell apart: a plain value,
// good also in a library of its own, where a handler's address is not the
// program's.
enum class ShowEventAction { Other, Correct, Wrong, Bank, ClockTick };

struct ShowEvent {
    ShowEventKind kind = ShowEventKind::None;
    // The handler run, for a handler or a judgement; null otherwise.
    ShowHandler handler = nullptr;
    ShowEventAction action = ShowEventAction::Other;
    // Counted from 1 over the show's events; 0 outside any.
    quint64 number = 0;
    // The announcements made so far in this event.
    int announcements = 0;
};
