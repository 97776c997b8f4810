// Set Players: replaces the whole roster with a counted list of typed names.
#include "roster/SetPlayers.h"

#include "state/ShowContext.h"

void SetPlayers(ShowContext& /*ctx*/)
{
}

