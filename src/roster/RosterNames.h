// The limit message shared by the roster editors.
#pragma once

struct ShowContext;

// "The Maximum Number of Players is 20", as an error.
void SayRosterIsFull(ShowContext& ctx);
