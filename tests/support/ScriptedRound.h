// A round played step by step on the real window, as the audience display's
// and the browser scoreboard's tests script it, and the chain as the room
// reads it.
#pragma once

#include <QString>

class QPushButton;
class ShowFixture;

// The chain as the room reads it, from £1,000 down to £20, the value `lit`
// (one of them, or none) in brackets: "£1,000 £800 ... [£50] £20".
QString ChainLit(const QString& lit);

// Clicks the button `times` times.
void Press(QPushButton* button, int times = 1);

// Plays one step of a scripted round on the window and says whether the step
// was one of these:
//   "start"       Start with 180 in the time box; the clock is then ticked by
//                 the test, through the window's route
//   "17 ticks"    seventeen ticks of the clock
//   "pause"       Pause Clock (again: going on), the clock still ticked here
//   "9 correct"   Correct nine times
//   "to 0:09"     the clock at 10 seconds, then one tick
//   "stop"        Stop
//   "remove Dee"  Remove Player, answered "Dee"
//   "none"        nothing
//   otherwise words of "correct", "wrong" and "bank", pressed in turn.
bool PlayRoundStep(ShowFixture& show, const QString& step);
