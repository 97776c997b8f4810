// Where the evening stands beyond the show's record: whether a round runs or
// has just ended, the names the last round end gave, the last thing announced
// to the room (a round's start, a verdict, a farewell), the last judgement
// made, taken back or made again, and the evening's rounds so far with the
// time each started and ran.
#pragma once

#include "state/QuestionShown.h"

#include <QDateTime>
#include <QString>

enum class ShowPhase { BetweenRounds, Running, RoundEnded };

enum class AnnouncementKind { None, Start, Verdict, Farewell };

struct Announcement {
    AnnouncementKind kind = AnnouncementKind::None;
    QString text;
    // Whether the room still sees it: a farewell is over once its box is
    // closed, though it stays the last thing announced.
    bool standing = true;

    bool operator==(const Announcement& other) const = default;
};

// The last Correct, Wrong or Bank of a round as it was made, undone or redone.
enum class JudgementWay { Made, Undone, Redone };

struct JudgementNews {
    // "Correct", "Wrong" or "Bank"; empty until the first judgement.
    QString judgement;
    // The player it was for; empty when the turn stood outside the roster.
    QString player;
    JudgementWay way = JudgementWay::Made;
    // Counts every judgement, undo and redo, so that two alike are told apart.
    int number = 0;

    // News of the show, not its state: the show undone to where it stood is
    // the same show, whatever was told last.
    bool operator==(const JudgementNews&) const { return true; }
};

struct ShowProgress {
    ShowPhase phase = ShowPhase::BetweenRounds;
    // The round's clock held by the quiz master (Pause Clock).
    bool clockPaused = false;
    // The player with the lowest link strength at the last round end, by name;
    // empty until a round has ended.
    QString lowestName;
    Announcement announcement;
    // What the last judgement, Undo or Redo did; not kept in the journal.
    JudgementNews judged;

    // Rounds started this evening: the running round, or the last one, has
    // this number (1 for the first).
    int roundNumber = 0;
    // When that round's clock started (local date and time), and the seconds
    // it was set to run.
    QDateTime roundStarted;
    int roundSecondsSet = 0;
    // The last round whose round end has run in full, and the seconds its
    // clock ran; 0 until a round has ended. Stop pressed again between rounds
    // ends no further round.
    int roundEnded = 0;
    int roundSeconds = 0;

    // The quiz master's question card, and whether its question (never the
    // answer) is shown to the room.
    QuestionShown card;
    bool cardToRoom = false;
};
