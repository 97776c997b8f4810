// Load Player List: opens the load dialog and lists the roster again.
#pragma once

struct ShowContext;

void LoadPlayerList(ShowContext& ctx);
