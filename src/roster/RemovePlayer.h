// Remove Player: votes one player off the roster, with a farewell under the host picture.
#pragma once

struct ShowContext;

void RemovePlayer(ShowContext& ctx);
