// What every handler of the main window works with: the show's record and how
// far the evening has come, the screen, the message seam, the working roster
// file with its fixed place, the feed, and the clock on the wall.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class MessageSeam;
class RosterStore;
class ShowFeed;
class BoardScreen;
class ShowScreen;
struct ShowProgress;
struct ShowState;

struct ShowContext {
    ShowState& state;
    ShowProgress& progress;
    // What the rules print, show, hide, type and tick on.
    ShowScreen& screen;
    // The same board as the show keeps it, which the feed, the round's
    // history and the journal take and put back whole.
    BoardScreen& board;
    MessageSeam& messages;
    RosterStore& store;
    ShowFeed& feed;
    // Where the working roster file always lies (the per-user data folder, or
    // a test's own folder); start-up puts it in the show's rosterPath.
    const QString workingRosterPath;
    // The local date and time a round's start is stamped with; tests set their own.
    std::function<QDateTime()> localNow = [] { return QDateTime::currentDateTime(); };
};

// A handler of the main window: one event, run to its end.
using ShowHandler = void (*)(ShowContext&);
