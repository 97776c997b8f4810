// Announcements to the room: a round's start, the verdict and a farewell. The
// announcement is kept and published on the feed before its message box opens,
// so that the room sees it while the quiz master reads it.
#pragma once

#include "screen/MessageSeam.h"
#include "state/ShowProgress.h"

struct ShowContext;

void Announce(ShowContext& ctx, AnnouncementKind kind, const QString& text,
              const QString& title = QString(), MessageIcon icon = MessageIcon::None);
