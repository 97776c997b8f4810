// Runs one handler of the main window to its end, then publishes what the show
// looks like on the feed.
#pragma once

#include "state/ShowContext.h"

#include <functional>

void RunHandler(ShowContext& ctx, ShowHandler handler);

// The same for an event that carries more than the context, such as a step of
// the round's history.
void RunHandler(ShowContext& ctx, const std::function<void()>& event);
