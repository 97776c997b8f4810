// Which cues a snapshot of the feed brings.
#include "sound/CueChoice.h"

#include <optional>
#include <utility>

namespace {

// Ticks sound while 1 to 10 seconds are left; 11 or more brings none.
constexpr int kTickedSeconds = 10;
constexpr int kHigherSeconds = 3;

// Only a judgement's Correct, Wrong or Bank has a cue; a clock tick or any other action brings
// none.
std::optional<Cue> judgementCue(ShowEventAction action)
{
    switch (action) {
    case ShowEventAction::Correct:
        return Cue::Correct;
    case ShowEventAction::Wrong:
        return Cue::Wrong;
    case ShowEventAction::Bank:
        return Cue::Bank;
    case ShowEventAction::ClockTick:
    case ShowEventAction::Other:
        break;
    }
    return std::nullopt;
}

std::optional<Cue> announcementCue(AnnouncementKind kind)
{
    switch (kind) {
    case AnnouncementKind::Start:
        return Cue::RoundStart;
    case AnnouncementKind::Verdict:
        return Cue::Verdict;
    case AnnouncementKind::Farewell:
        return Cue::Farewell;
    case AnnouncementKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace

CueChoice::CueChoice(const ShowSnapshot& now) : m_before(now) {}

// The bitset is cleared whenever a new event number arrives, so each cue sounds at most once per
// event.
void CueChoice::add(QList<Cue>& cues, Cue cue)
{
    if (m_played.test(std::size_t(cue)))
        return;
    m_played.set(std::size_t(cue));
    cues.append(cue);
}

QList<Cue> CueChoice::follow(const ShowSnapshot& now, const ShowEvent& event)
{
    // The snapshot is kept as the next call's "before" even when this call returns early.
    const ShowSnapshot before = std::exchange(m_before, now);
    // An event taken up again after one that ran inside it (a tick while its
    // message box waited) has had its cues.
    if (event.number < m_event)
        return {};
    // A new event starts with no announcements heard and no cues played.
    if (event.number != m_event) {
        m_event = event.number;
        m_announcementsHeard = 0;
        m_played.reset();
    }
    QList<Cue> cues;
    // Judged only if the round ran before the event, so a judgement made between rounds is silent.
    if (event.kind == ShowEventKind::Judgement && before.phase == ShowPhase::Running) {
        if (const std::optional<Cue> cue = judgementCue(event.action))
            add(cues, *cue);
    }
    // Only a tick that lowered the time counts: 4 down to 3 gives LastTick, 11 down to 10 gives
    // Tick.
    if (event.kind == ShowEventKind::Handler && event.action == ShowEventAction::ClockTick && before.phase == ShowPhase::Running
        && now.timeLeft < before.timeLeft) {
        // The round stopped running on this tick, so the buzzer sounds instead of a tick.
        if (now.phase != ShowPhase::Running)
            add(cues, Cue::TimeUp);
        else if (now.timeLeft >= 1 && now.timeLeft <= kTickedSeconds)
            add(cues, now.timeLeft <= kHigherSeconds ? Cue::LastTick : Cue::Tick);
    }
    // A higher count means a new announcement within this event; the count is stored so later
    // snapshots of the same event do not repeat it.
    if (event.kind == ShowEventKind::Handler && event.announcements > m_announcementsHeard) {
        m_announcementsHeard = event.announcements;
        if (const std::optional<Cue> cue = announcementCue(now.announcement.kind))
            add(cues, *cue);
    }
    return cues;
}
