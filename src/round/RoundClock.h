// The round clock: the one-second tick, the time box's buttons and the total bank.
#pragma once

struct ShowContext;

void ClockTick(ShowContext& ctx);
void PutThreeMinutes(ShowContext& ctx);
void TakeTenSeconds(ShowContext& ctx);
void ShowTotalBank(ShowContext& ctx);
