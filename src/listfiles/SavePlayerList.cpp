// Save Player List: writes the roster to the working roster file and opens the save dialog.
#include "listfiles/SavePlayerList.h"

#include "state/RosterStore.h"
#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

#include <QStringList>

void SavePlayerList(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    PanelSurface& listed = ctx.screen.panel(Panel::roster);
    listed.ClearPanel();

    QStringList names;
    const qint16 bound = qint16(LastPlayerPosition(state));
    for (state.currentPlayer = 1; state.currentPlayer <= bound; ++state.currentPlayer) {
        const QString& name = state.playerName[state.currentPlayer];
        listed.PrintLine({name});
        names.append(name);
    }

    // The dialog copies the working roster file; when that could not be written
    // (the store has said why), a copy would not be this roster, so the dialog
    // is not offered.
    if (!ctx.store.save(names))
        return;
    ctx.screen.openSaveDialog();
}
