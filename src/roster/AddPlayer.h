// Add Player: appends one typed name to the roster.
#pragma once

struct ShowContext;

void AddPlayer(ShowContext& ctx);
