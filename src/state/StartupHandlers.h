// What the main window does when it is created, and each time it becomes the
// active window again after one of the player-list dialogs.
#pragma once

struct ShowContext;

// Start-up: the total bank, the working roster file (created empty, with a
// message, when missing) and the first-game flag.
void OnWindowLoad(ShowContext& ctx);

// Lists the roster again from the working roster file.
void OnWindowActivate(ShowContext& ctx);
