// What changed in the show, in a few words for a screen reader: after each
// answer the player asked, the value they play for and the round's bank ("Raj.
// £100. Bank £50."); at a round's start the same and the seconds; the clock at
// 60, 30 and 10 seconds and each of the last five. Empty when nothing worth
// saying changed. Announcements shown in message boxes are left to those boxes.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QString>

QString SpokenChange(const ShowSnapshot& before, const ShowSnapshot& now);

// Whether the clock is announced when it shows `seconds`.
bool IsSpokenSecond(int seconds);
