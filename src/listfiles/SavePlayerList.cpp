// Save Player List: writes the roster to the working roster file and opens the save dialog.
#include "listfiles/SavePlayerList.h"

#include "state/ShowContext.h"

void SavePlayerList(ShowContext& /*ctx*/)
{
}

