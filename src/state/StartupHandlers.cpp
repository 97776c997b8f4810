// What the main window does when it is created and when it becomes active again.
#include "state/StartupHandlers.h"

#include "state/RosterStore.h"
#include "screen/MessageSeam.h"
#include "state/RosterProcedures.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include <QCoreApplication>

void OnWindowLoad(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    state.totalBank = 0;
    state.rosterPath = ctx.workingRosterPath;
    // Without a usable folder the program still opens, with whatever roster can
    // be read (none when the file is missing); the store has told the quiz
    // master why, once. Something that is not an ordinary file in the file's
    // place is not read, and nothing is created over it: reading says why.
    const bool folderUsable = ctx.store.prepareFolder();
    if (!ctx.store.missing()) {
        LoadRoster(ctx);
    } else if (folderUsable) {
        // Made before it is told: the system stopping the program while the
        // box is open (which ends the handler there) leaves the file made.
        if (ctx.store.save({}, RosterStore::Asker::Program))
            ctx.messages.ShowMessage(QCoreApplication::translate("StartupHandlers", "New Player list file created"),
                                     QCoreApplication::translate("StartupHandlers", "Information"), MessageIcon::Information);
    }
    state.firstGame = true;
}

void OnWindowActivate(ShowContext& ctx)
{
    LoadRoster(ctx);
}
