// Link strength and the ongoing statistics table.
#pragma once

struct ShowContext;

void ShowOngoingStats(ShowContext& ctx);
