// Runs one handler of the main window to its end, then publishes what the show
// looks like on the feed.
#pragma once

#include "state/ShowContext.h"

void RunHandler(ShowContext& ctx, ShowHandler handler);
