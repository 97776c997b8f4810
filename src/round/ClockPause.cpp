// Pause Clock.
#include "round/ClockPause.h"

#include "screen/ShowScreen.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"

void TogglePauseClock(ShowContext& ctx)
{
    ShowProgress& progress = ctx.progress;
    if (progress.phase != ShowPhase::Running) {
        // The item is greyed between rounds; should it come through, the
        // stopped clock stays as it is.
        progress.clockPaused = false;
        return;
    }
    progress.clockPaused = !progress.clockPaused;
    if (progress.clockPaused)
        ctx.screen.pauseClock();
    else
        ctx.screen.resumeClock();
}
