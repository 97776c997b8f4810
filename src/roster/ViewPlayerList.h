// View Player List: lists the roster on the roster panel.
#pragma once

struct ShowContext;

void ViewPlayerList(ShowContext& ctx);
