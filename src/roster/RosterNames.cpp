// What the roster editors share.
#include "roster/RosterNames.h"

#include "screen/MessageSeam.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"

void SayRosterIsFull(ShowContext& ctx)
{
    ctx.messages.ShowMessage(QStringLiteral("The Maximum Number of Players is 20"),
                             QStringLiteral("Error"), MessageIcon::Error);
}

void LeaveRoundEnd(ShowContext& ctx)
{
    if (ctx.progress.phase == ShowPhase::Running)
        return;
    ctx.progress.phase = ShowPhase::BetweenRounds;
    ctx.progress.announcement = {};
}
