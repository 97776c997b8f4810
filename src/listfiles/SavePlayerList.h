// Save Player List: writes the roster to the working roster file and opens the save dialog.
#pragma once

struct ShowContext;

void SavePlayerList(ShowContext& ctx);
