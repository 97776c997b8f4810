// Where the evening stands beyond the show's record: whether a round runs or
// has just ended, the names the last round end gave, and the last thing
// announced to the room (a round's start, a verdict, a farewell).
#pragma once

#include <QString>

enum class ShowPhase { BetweenRounds, Running, RoundEnded };

enum class AnnouncementKind { None, Start, Verdict, Farewell };

struct Announcement {
    AnnouncementKind kind = AnnouncementKind::None;
    QString text;

    bool operator==(const Announcement& other) const = default;
};

struct ShowProgress {
    ShowPhase phase = ShowPhase::BetweenRounds;
    // The round's clock held by the quiz master (Pause Clock).
    bool clockPaused = false;
    // The player with the lowest link strength at the last round end, by name;
    // empty until a round has ended.
    QString lowestName;
    Announcement announcement;
};
