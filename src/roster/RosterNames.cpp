// The roster as the show holds it, and the shared limit message.
#include "roster/RosterNames.h"

#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "ui/MessageSeam.h"

#include <algorithm>

QStringList NamesHeld(const ShowState& state)
{
    QStringList names;
    const int count = std::clamp<int>(state.playerCount, 0, kMaxPlayers);
    for (int position = 1; position <= count; ++position)
        names.append(state.playerName[position]);
    return names;
}

void SayRosterIsFull(ShowContext& ctx)
{
    ctx.messages.ShowMessage(QStringLiteral("The Maximum Number of Players is 20"),
                             QStringLiteral("Error"), MessageIcon::Error);
}
