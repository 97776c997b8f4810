// The roster's shared procedures.
#include "state/RosterProcedures.h"

#include "state/RosterStore.h"
#include "screen/MessageSeam.h"
#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include <QCoreApplication>

namespace {

// What the quiz master is told when names typed after a failed write give way to
// the names the file holds (each shown to its first 60 characters).
QString unsavedRosterText(const QString& path, const QStringList& held)
{
    QString text = QCoreApplication::translate("RosterProcedures", "The roster on screen was not saved to\n%1\n\n").arg(path);
    if (held.isEmpty())
        return text + QCoreApplication::translate("RosterProcedures", "The file holds no names, so the roster is empty again.");
    text += QCoreApplication::translate("RosterProcedures", "The file holds these names, and they are the roster again:\n");
    for (const QString& name : held)
        text += QStringLiteral("\n") + (name.size() > 60 ? name.left(60) + QChar(0x2026) : name);
    return text;
}

} // namespace

void LoadRoster(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    ShowRosterView(ctx.screen);
    PanelSurface& listed = ctx.screen.panel(Panel::roster);
    listed.ClearPanel();

    // A working roster file that has gone missing while the program runs gets
    // the roster held in memory back, so that nothing is lost. Anything else in
    // its place (a folder, a device) is left alone; reading says why.
    if (ctx.store.missing())
        ctx.store.save(NamesHeld(state), RosterStore::Asker::Program);

    const std::optional<QStringList> names = ctx.store.read();
    const QStringList roster = names ? *names : NamesHeld(state);
    // Another roster between rounds (a list loaded, the file changed): the
    // last round's verdict or farewell no longer stands for the room.
    if (ctx.progress.phase != ShowPhase::Running && roster != NamesHeld(state)) {
        ctx.progress.phase = ShowPhase::BetweenRounds;
        ctx.progress.announcement = {};
    }

    state.currentPlayer = 0;
    for (const QString& name : roster) {
        ++state.currentPlayer;
        state.playerName[state.currentPlayer] = name;
        listed.PrintLine({name});
    }
    state.playerCount = state.currentPlayer;

    // Names typed after a failed write were never stored: now that the file's
    // roster replaces them on screen, the quiz master learns what was lost.
    if (names && ctx.store.screenUnsaved()) {
        ctx.store.screenAgrees();
        ctx.messages.ShowMessage(unsavedRosterText(ctx.store.path(), *names), QCoreApplication::translate("Messages", "Error"),
                                 MessageIcon::Warning);
    }
}


void ShowRosterView(ShowScreen& screen)
{
    screen.show(Control::rosterPanel);
    screen.hide(Control::correct);
    screen.hide(Control::wrong);
    screen.hide(Control::bank);
    screen.hide(Control::outcomeFrame);
    screen.hide(Control::markerPanel);
}

void ShowPlayView(ShowScreen& screen)
{
    screen.hide(Control::rosterPanel);
    screen.show(Control::correct);
    screen.show(Control::wrong);
    screen.show(Control::bank);
    screen.show(Control::outcomeFrame);
    screen.show(Control::markerPanel);
}
