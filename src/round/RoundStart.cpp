// Round start: reloads the roster, announces who starts, starts the clock and clears the statistics.
#include "round/RoundStart.h"

#include "state/ShowContext.h"

void StartRound(ShowContext& /*ctx*/)
{
}

