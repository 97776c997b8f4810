// Add Player: appends one typed name to the roster.
#include "roster/AddPlayer.h"

#include "state/ShowContext.h"

void AddPlayer(ShowContext& /*ctx*/)
{
}

