// Round start: reloads the roster, announces who starts, starts the clock and clears the statistics.
#pragma once

struct ShowContext;

void StartRound(ShowContext& ctx);
