// A goodbye message with the host picture showing: the statistics panel steps
// aside, the host picture shows while the message is open (when it was hidden),
// and afterwards the window goes back to what the quiz master had switched on.
#pragma once

#include "state/ShowProgress.h"

#include <QString>

struct ShowContext;

// The message is announced to the room as `kind` (none for the quiz master's
// own goodbye).
void SayUnderHostPicture(ShowContext& ctx, AnnouncementKind kind, const QString& text,
                         const QString& title);
