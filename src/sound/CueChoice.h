// Which cues a snapshot of the feed brings, told by the event it comes of: a
// round's start, a verdict and a farewell as they are announced, Correct,
// Wrong and Bank as they are judged (never as Undo or Redo puts them back),
// a tick for each of the last ten seconds the clock counts, the clock's 0.
// Each cue at most once an event. Events of no kind (a resumed show) bring
// nothing, nor does the clock while paused, for it does not tick.
#pragma once

#include "feed/ShowEvent.h"
#include "feed/ShowSnapshot.h"
#include "sound/Cue.h"

#include <QList>

#include <bitset>

class CueChoice {
public:
    // What stands when the cues begin to follow the feed.
    explicit CueChoice(const ShowSnapshot& now);

    QList<Cue> follow(const ShowSnapshot& now, const ShowEvent& event);

private:
    void add(QList<Cue>& cues, Cue cue);

    ShowSnapshot m_before;
    quint64 m_event = 0;
    int m_announcementsHeard = 0;
    std::bitset<kCueCount> m_played;
};
