// The roster's shared procedures: reading the working roster file back into the
// show and listing it, and the two views of the main window.
#pragma once

class ShowScreen;
struct ShowContext;

// Reads the working roster file into playerName and playerCount, lists it on the
// roster panel and leaves the window in the roster view; currentPlayer ends
// equal to playerCount. When the roster on screen had not been saved, says so
// and which names the file holds.
void LoadRoster(ShowContext& ctx);

// Roster panel shown; answer buttons, the Outcome frame and the marker panel hidden.
void ShowRosterView(ShowScreen& screen);

// Roster panel hidden; answer buttons, the Outcome frame and the marker panel shown.
void ShowPlayView(ShowScreen& screen);
