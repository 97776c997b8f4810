// A goodbye message with the host picture showing: the statistics panel steps
// aside, the host picture shows while the message is open (when it was hidden),
// and afterwards the window goes back to what the quiz master had switched on.
#pragma once

#include <QString>

struct ShowContext;

void SayUnderHostPicture(ShowContext& ctx, const QString& text, const QString& title);
