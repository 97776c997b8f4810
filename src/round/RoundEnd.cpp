// Round end: stops the clock, prints the final table and names the weakest player.
#include "round/RoundEnd.h"

#include "state/ShowContext.h"

void StopRound(ShowContext& /*ctx*/)
{
}

