// Remove Player: votes one player off the roster, with a farewell under the host picture.
#include "roster/RemovePlayer.h"

#include "state/ShowContext.h"

void RemovePlayer(ShowContext& /*ctx*/)
{
}

