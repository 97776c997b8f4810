// The roster as the show holds it, as a list of names, and the limit message
// shared by the roster editors.
#pragma once

#include <QString>
#include <QStringList>

struct ShowContext;
struct ShowState;

// playerName at positions 1 to playerCount; none when playerCount is 0 or below.
QStringList NamesHeld(const ShowState& state);

// "The Maximum Number of Players is 20", as an error.
void SayRosterIsFull(ShowContext& ctx);
