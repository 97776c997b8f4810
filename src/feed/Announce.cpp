// Announcements to the room.
#include "feed/Announce.h"

#include "feed/ShowFeed.h"
#include "state/ShowContext.h"

void Announce(ShowContext& ctx, AnnouncementKind kind, const QString& text, const QString& title,
              MessageIcon icon)
{
    // The announcement is stored and counted in the current event first, so the published snapshot
    // already carries it.
    ctx.progress.announcement = {kind, text};
    ctx.feed.announced();
    ctx.feed.publish(ctx);
    ctx.messages.ShowMessage(text, title, icon);
}
