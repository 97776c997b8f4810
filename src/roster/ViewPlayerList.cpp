// View Player List: lists the roster on the roster panel.
#include "roster/ViewPlayerList.h"

#include "state/RosterProcedures.h"

void ViewPlayerList(ShowContext& ctx)
{
    LoadRoster(ctx);
}
