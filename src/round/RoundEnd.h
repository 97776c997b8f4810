// Round end: stops the clock, prints the final table and names the player with
// the lowest link strength.
#pragma once

struct ShowContext;

void StopRound(ShowContext& ctx);
