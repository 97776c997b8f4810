// Set Players: replaces the whole roster with a counted list of typed names.
#pragma once

struct ShowContext;

void SetPlayers(ShowContext& ctx);
