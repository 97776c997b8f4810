// What the roster editors share: names as typed, the limit message, and leaving
// a round's end once the roster changes.
#pragma once

#include <QString>

struct ShowContext;

// A name as the prompt showed it: its one-line entry shows line breaks and other
// control characters (a tab aside) as blanks, so they are stored as blanks. A
// pasted line break thus never splits a name into two players.
QString TypedName(const QString& answer);

// "The Maximum Number of Players is 20", as an error.
void SayRosterIsFull(ShowContext& ctx);

// A roster changed after a round's end starts the time between rounds: the
// verdict and any farewell are no longer what the room is shown. A running
// round is left as it is.
void LeaveRoundEnd(ShowContext& ctx);
