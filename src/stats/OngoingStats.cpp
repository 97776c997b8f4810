// Link strength and the ongoing statistics table.
#include "stats/OngoingStats.h"

#include "state/ShowContext.h"

void ShowOngoingStats(ShowContext& /*ctx*/)
{
}

