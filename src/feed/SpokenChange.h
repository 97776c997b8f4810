// What changed in the show, in a few words for a screen reader: at a round's
// start the player asked, the value they play for, the round's bank and the
// seconds ("Dee. £20. Bank £0. 180 seconds."); after each Correct, Wrong and
// Bank what was judged and for whom, then who is asked next and for what
// ("Correct, Dee. Raj for £50."), Undo and Redo the same ("Undo Correct for
// Dee. Dee for £20."), the round's bank when it changed; the clock at 60, 30
// and 10 seconds and each of the last five. Empty when nothing worth saying
// changed. Announcements shown in message boxes are left to those boxes.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QString>
#include <QStringList>

QString SpokenChange(const ShowSnapshot& before, const ShowSnapshot& now);
// The same, with the judgements made in between already in words (those of
// several snapshots, said together): `judged` stands first, and the turn after
// it is told as the turn after a judgement.
QString SpokenChange(const ShowSnapshot& before, const ShowSnapshot& now, const QStringList& judged);

// The judgement, Undo or Redo that `now` is the snapshot after, in words
// ("Correct, Dee.", "Banked £50, Lou.", "Undo Wrong for Raj."); empty when
// `before` already held it.
QString JudgementSpoken(const ShowSnapshot& before, const ShowSnapshot& now);

// Whether the clock is announced when it shows `seconds`.
bool IsSpokenSecond(int seconds);

// Whether all that changed from `before` to `now` is one of the last five
// seconds of a running round: a mark that is worth saying only in time.
bool IsLastSecondsMark(const ShowSnapshot& before, const ShowSnapshot& now);

// About how long a screen reader takes to say `words` as a notification at a
// voice's usual pace (175 words a minute, a short stop at each mark), its
// word "notification" included.
double SecondsToSay(const QString& words);
