// What every handler of the main window works with: the show's state, the
// window's controls by name, the message seam, the roster store and the two
// player-list dialogs.
#pragma once

class ListDialogs;
class MessageSeam;
class RosterStore;
struct MainControls;
struct ShowState;

struct ShowContext {
    ShowState& state;
    MainControls& ui;
    MessageSeam& messages;
    RosterStore& store;
    ListDialogs& lists;
};
