// The limit message shared by the roster editors.
#include "roster/RosterNames.h"

#include "state/ShowContext.h"
#include "screen/MessageSeam.h"

void SayRosterIsFull(ShowContext& ctx)
{
    ctx.messages.ShowMessage(QStringLiteral("The Maximum Number of Players is 20"),
                             QStringLiteral("Error"), MessageIcon::Error);
}
