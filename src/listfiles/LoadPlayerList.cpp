// Load Player List: opens the load dialog and lists the roster again.
#include "listfiles/LoadPlayerList.h"

#include "state/ShowContext.h"

void LoadPlayerList(ShowContext& /*ctx*/)
{
}

