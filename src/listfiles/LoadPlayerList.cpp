// Load Player List: opens the load dialog and lists the roster again.
#include "listfiles/LoadPlayerList.h"

#include "screen/ShowScreen.h"
#include "state/RosterProcedures.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

void LoadPlayerList(ShowContext& ctx)
{
    ctx.screen.openLoadDialog();
    ctx.state.rosterPath = ctx.workingRosterPath;
    LoadRoster(ctx);
}
