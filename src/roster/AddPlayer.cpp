// Add Player: appends one typed name to the roster.
#include "roster/AddPlayer.h"

#include "state/RosterStore.h"
#include "roster/RosterNames.h"
#include "screen/MessageSeam.h"
#include "screen/ShowScreen.h"
#include "state/RosterProcedures.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include <QCoreApplication>

void AddPlayer(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    const QString newName =
        TypedName(ctx.messages.AskText(QCoreApplication::translate("AddPlayer", "Enter New Name"), QCoreApplication::translate("AddPlayer", "Add Players")));
    if (newName.isEmpty())
        return;

    // Start from what the file holds.
    LoadRoster(ctx);
    if (state.playerCount >= kMaxPlayers) {
        SayRosterIsFull(ctx);
        return;
    }

    QStringList roster = NamesHeld(state);
    roster.append(newName);
    // A roster that could not be written stays as it was, on screen and in the
    // show; the store has told the quiz master why.
    if (!ctx.store.save(roster))
        return;

    ShowRosterView(ctx.screen);
    PanelSurface& listed = ctx.screen.panel(Panel::roster);
    listed.ClearPanel();
    for (const QString& name : roster)
        listed.PrintLine({name});
    state.currentPlayer = state.playerCount;
    ++state.playerCount;
    state.playerName[state.playerCount] = newName;
    LeaveRoundEnd(ctx);
}
