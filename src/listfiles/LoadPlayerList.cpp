// Load Player List: opens the load dialog and lists the roster again.
#include "listfiles/LoadPlayerList.h"

#include "widgets/ListDialogs.h"
#include "state/RosterProcedures.h"
#include "files/RosterStore.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

void LoadPlayerList(ShowContext& ctx)
{
    ctx.lists.openLoadForm();
    ctx.state.rosterPath = ctx.store.path();
    LoadRoster(ctx);
}
