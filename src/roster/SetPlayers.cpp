// Set Players: replaces the whole roster with a counted list of typed names.
#include "roster/SetPlayers.h"

#include "files/NumberText.h"
#include "state/RosterStore.h"
#include "roster/RosterNames.h"
#include "screen/MessageSeam.h"
#include "screen/ShowScreen.h"
#include "state/RosterProcedures.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include <QCoreApplication>

void SetPlayers(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    ShowScreen& screen = ctx.screen;
    PanelSurface& listed = screen.panel(Panel::roster);

    ShowRosterView(screen);
    screen.panel(Panel::chain).ClearPanel();
    screen.show(Control::rosterPanel);
    listed.ClearPanel();

    const QString countText = ctx.messages.AskText(QCoreApplication::translate("SetPlayers", "How Many Players?"));
    if (!IsNumber(countText)) {
        ctx.messages.ShowMessage(QCoreApplication::translate("SetPlayers", "must enter number"));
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
    LeaveRoundEnd(ctx);
    // The file follows the entry, rewritten after each name. The old roster
    // stays in it until the first name is taken, so that a crash at the first
    // prompt loses nothing; a count of none empties it at once, as there is no
    // name to wait for. Once a write has failed (and the store has said so),
    // the rest of the entry is only taken into the show, and the next reload
    // tells the quiz master that it was not saved.
    bool writing = true;
    const auto write = [&](const QStringList& names) {
        writing = ctx.store.save(names);
        if (!writing)
            ctx.store.markScreenUnsaved();
    };
    if (count <= 0)
        write({});
    QStringList typed;
    for (state.currentPlayer = 1; state.currentPlayer <= count; ++state.currentPlayer) {
        const QString name =
            TypedName(ctx.messages.AskText(QCoreApplication::translate("SetPlayers", "Enter Name # %1").arg(state.currentPlayer)));
        state.playerName[state.currentPlayer] = name;
        listed.PrintLine({name});
        typed.append(name);
        if (writing)
            write(typed);
    }
    screen.setEnabled(Control::start, true);
}
