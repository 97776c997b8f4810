// The most players a roster holds, and so the most names the working roster
// file and a player list are read for.
#pragma once

inline constexpr int kMaxPlayers = 20;
