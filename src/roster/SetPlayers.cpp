// Set Players: replaces the whole roster with a counted list of typed names.
#include "roster/SetPlayers.h"

#include "roster/RosterNames.h"
#include "state/RosterProcedures.h"
#include "files/RosterStore.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "widgets/MainControls.h"
#include "screen/MessageSeam.h"
#include "files/NumberText.h"
#include "widgets/TextPanel.h"

#include <QPushButton>

void SetPlayers(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    MainControls& ui = ctx.ui;

    ShowRosterView(ui);
    ui.picbox->ClearPanel();
    ui.picresult->show();
    ui.picresult->ClearPanel();

    const QString countText = ctx.messages.AskText(QStringLiteral("How Many Players?"));
    if (!IsNumber(countText)) {
        ctx.messages.ShowMessage(QStringLiteral("must enter number"));
        return;
    }
    // Counts too large or too small for 16 bits are clamped, so they end up
    // refused or taken as no players at all.
    const qint16 count = RoundToInt16(ToNumber(countText));
    if (count > kMaxPlayers) {
        SayRosterIsFull(ctx);
        return;
    }

    state.playerCount = count;
    // The file follows the entry: emptied now, then rewritten after each name.
    // Once a write has failed (and the store has said so), the rest of the
    // entry is only taken into the show.
    bool writing = ctx.store.save({});
    QStringList typed;
    for (state.currentPlayer = 1; state.currentPlayer <= count; ++state.currentPlayer) {
        const QString name =
            ctx.messages.AskText(QStringLiteral("Enter Name # %1").arg(state.currentPlayer));
        state.playerName[state.currentPlayer] = name;
        ui.picresult->PrintLine({name});
        typed.append(name);
        if (writing)
            writing = ctx.store.save(typed);
    }
    ui.cmdStart->setEnabled(true);
}
