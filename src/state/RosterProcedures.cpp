// The roster's shared procedures.
#include "state/RosterProcedures.h"

#include "files/RosterStore.h"
#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

void LoadRoster(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    ShowRosterView(ctx.screen);
    PanelSurface& listed = ctx.screen.panel(Panel::picresult);
    listed.ClearPanel();

    // A working roster file that has gone missing while the program runs gets
    // the roster held in memory back, so that nothing is lost.
    if (!ctx.store.exists())
        ctx.store.save(NamesHeld(state), RosterStore::Asker::Program);

    const std::optional<QStringList> names = ctx.store.read();
    const QStringList roster = names ? *names : NamesHeld(state);

    state.currentPlayer = 0;
    for (const QString& name : roster) {
        ++state.currentPlayer;
        state.playerName[state.currentPlayer] = name;
        listed.PrintLine({name});
    }
    state.playerCount = state.currentPlayer;
}

void ShowRosterView(ShowScreen& screen)
{
    screen.show(Control::picresult);
    screen.hide(Control::right);
    screen.hide(Control::wrong);
    screen.hide(Control::cmdbank);
    screen.hide(Control::Frame3);
    screen.hide(Control::piclevel);
}

void ShowPlayView(ShowScreen& screen)
{
    screen.hide(Control::picresult);
    screen.show(Control::right);
    screen.show(Control::wrong);
    screen.show(Control::cmdbank);
    screen.show(Control::Frame3);
    screen.show(Control::piclevel);
}
