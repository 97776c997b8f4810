// The View menu: showing and hiding the logo, the host picture and the statistics panel.
#pragma once

struct ShowContext;

void ToggleLogo(ShowContext& ctx);
void ToggleOngoingStats(ShowContext& ctx);
void ToggleHostPicture(ShowContext& ctx);
