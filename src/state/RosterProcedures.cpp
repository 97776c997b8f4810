// The roster's shared procedures.
#include "state/RosterProcedures.h"

#include "files/RosterStore.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "widgets/MainControls.h"
#include "widgets/TextPanel.h"

#include <QGroupBox>
#include <QPushButton>

void LoadRoster(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    ShowRosterView(ctx.ui);
    ctx.ui.picresult->ClearPanel();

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
        ctx.ui.picresult->PrintLine({name});
    }
    state.playerCount = state.currentPlayer;
}

void ShowRosterView(MainControls& ui)
{
    ui.picresult->show();
    ui.right->hide();
    ui.wrong->hide();
    ui.cmdbank->hide();
    ui.Frame3->hide();
    ui.piclevel->hide();
}

void ShowPlayView(MainControls& ui)
{
    ui.picresult->hide();
    ui.right->show();
    ui.wrong->show();
    ui.cmdbank->show();
    ui.Frame3->show();
    ui.piclevel->show();
}
