// What every handler of the main window works with: the show's record and how
// far the evening has come, the screen, the message seam, the working roster
// file with its fixed place, and the feed.
#pragma once

#include <QString>

class MessageSeam;
class RosterStore;
class ShowFeed;
class ShowScreen;
struct ShowProgress;
struct ShowState;

struct ShowContext {
    ShowState& state;
    ShowProgress& progress;
    ShowScreen& screen;
    MessageSeam& messages;
    RosterStore& store;
    ShowFeed& feed;
    // Where the working roster file always lies (the per-user data folder, or
    // a test's own folder); start-up puts it in the show's rosterPath.
    const QString workingRosterPath;
};

// A handler of the main window: one event, run to its end.
using ShowHandler = void (*)(ShowContext&);
