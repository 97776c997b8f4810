// Passes the question to the next player and draws the money chain with its marker.
#include "round/NextTurn.h"

#include "state/ShowContext.h"

void NextTurn(ShowContext& /*ctx*/)
{
}

