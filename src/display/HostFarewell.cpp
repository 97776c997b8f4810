// A goodbye message with the host picture showing.
#include "display/HostFarewell.h"

#include "screen/MessageSeam.h"
#include "screen/ShowScreen.h"
#include "feed/Announce.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

namespace {
// Routes the message by kind: with no kind it is only a warning box for the quiz master; any other
// kind goes through Announce, which also keeps and publishes it for the room.
void say(ShowContext& ctx, AnnouncementKind kind, const QString& text, const QString& title)
{
    if (kind == AnnouncementKind::None)
        ctx.messages.ShowMessage(text, title, MessageIcon::Warning);
    else
        Announce(ctx, kind, text, title, MessageIcon::Warning);
}
} // namespace

void SayUnderHostPicture(ShowContext& ctx, AnnouncementKind kind, const QString& text,
                         const QString& title)
{
    ShowScreen& screen = ctx.screen;
    screen.hide(Control::statisticsPanel);
    // The picture is already up, so it stays as it is and nothing is put back afterwards.
    if (screen.isShown(Control::hostPicture)) {
        say(ctx, kind, text, title);
        return;
    }
    screen.show(Control::hostPicture);
    say(ctx, kind, text, title);
    screen.hide(Control::hostPicture);
    // The panel comes back only if the quiz master had it switched on, as statsPanelShown records.
    if (ctx.state.statsPanelShown)
        screen.show(Control::statisticsPanel);
}
