// Remove Player: votes one player off the roster, with a farewell under the host picture.
#include "roster/RemovePlayer.h"

#include "display/HostFarewell.h"
#include "state/RosterStore.h"
#include "screen/MessageSeam.h"
#include "state/RosterProcedures.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include <QCoreApplication>

void RemovePlayer(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    const QString name = ctx.messages.AskText(QCoreApplication::translate("RemovePlayer", "Which Player to Remove?"));
    if (name.isEmpty())
        return;

    // The last player is never voted off, whoever was named.
    if (state.playerCount == 1) {
        ctx.messages.ShowMessage(QCoreApplication::translate("RemovePlayer", "Can't Play With Zero Players"),
                                 QCoreApplication::translate("Messages", "Error"), MessageIcon::Warning);
        return;
    }

    // Start from what the file holds; names are compared exactly.
    LoadRoster(ctx);
    QStringList remaining = NamesHeld(state);
    const qsizetype found = remaining.indexOf(name);
    if (found < 0) {
        LoadRoster(ctx);
        ctx.messages.ShowMessage(QCoreApplication::translate("RemovePlayer", "Name Not Found"), QCoreApplication::translate("Messages", "Error"),
                                 MessageIcon::Error);
        return;
    }
    remaining.removeAt(found);

    // A roster that could not be written keeps its player: the store has told
    // the quiz master why, and there is no farewell.
    const bool saved = ctx.store.save(remaining);
    if (saved) {
        // The names behind move up; the old last position keeps its name.
        for (qsizetype i = 0; i < remaining.size(); ++i)
            state.playerName[i + 1] = remaining[i];
        state.playerCount = static_cast<qint16>(remaining.size());
    }
    LoadRoster(ctx);
    if (!saved)
        return;

    if (ctx.progress.phase != ShowPhase::Running)
        ctx.progress.phase = ShowPhase::BetweenRounds;
    SayUnderHostPicture(ctx, AnnouncementKind::Farewell,
                        QCoreApplication::translate("RemovePlayer", "%1, You Are The Quandrel\r\n           Goodbye.").arg(name),
                        QCoreApplication::translate("RemovePlayer", "Goodbye!"));
    // Said once its box is closed: the room goes back to the players still in the game.
    if (ctx.progress.announcement.kind == AnnouncementKind::Farewell)
        ctx.progress.announcement.standing = false;
}
