// What the roster editors share: the limit message, and leaving a round's end
// once the roster changes.
#pragma once

struct ShowContext;

// "The Maximum Number of Players is 20", as an error.
void SayRosterIsFull(ShowContext& ctx);

// A roster changed after a round's end starts the time between rounds: the
// verdict and any farewell are no longer what the room is shown. A running
// round is left as it is.
void LeaveRoundEnd(ShowContext& ctx);
