// The round clock: the one-second tick, the time box's buttons and the total bank.
#pragma once

struct ShowContext;

void ClockTick(ShowContext& ctx);
void PutThreeMinutes(ShowContext& ctx);
void TakeTenSeconds(ShowContext& ctx);
void ShowTotalBank(ShowContext& ctx);

// The round's last ten seconds, in which the time box's digits warn: 10 seconds
// left or fewer.
bool InLastSeconds(int timeLeft);
