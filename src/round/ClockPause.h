// Pause Clock: holds the round's clock and lets it go on again, keeping the
// part of the second that had run.
#pragma once

struct ShowContext;

// Pauses the running round's clock, or resumes it when it is paused. Between
// rounds it only makes sure that nothing stands paused.
void TogglePauseClock(ShowContext& ctx);
