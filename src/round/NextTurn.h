// Passes the question to the next player and draws the money chain with its marker.
#pragma once

struct ShowContext;

void NextTurn(ShowContext& ctx);
