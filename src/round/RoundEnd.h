// Round end: stops the clock, prints the final table and names the weakest player.
#pragma once

struct ShowContext;

void StopRound(ShowContext& ctx);
