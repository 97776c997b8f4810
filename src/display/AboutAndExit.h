// The About message, and Exit with the host's goodbye.
#pragma once

struct ShowContext;

void ShowAbout(ShowContext& ctx);
void ExitShow(ShowContext& ctx);
