// The round clock: the one-second tick, the time box's buttons and the total bank.
#include "round/RoundClock.h"

#include "state/ShowContext.h"

void ClockTick(ShowContext& /*ctx*/)
{
}

void PutThreeMinutes(ShowContext& /*ctx*/)
{
}

void TakeTenSeconds(ShowContext& /*ctx*/)
{
}

void ShowTotalBank(ShowContext& /*ctx*/)
{
}

