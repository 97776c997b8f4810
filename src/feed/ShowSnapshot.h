// What an audience can see of the show at one moment, as a plain value: the
// phase, the chain, the banks, the clock, the player being asked, the roster
// with each player's figures, the last round end's names and the last
// announcement; and the evening's rounds: the latest one's number and start,
// and the last one ended with the seconds it ran and the positions its round
// end named. It also carries the board (what the main window shows); the feed
// sends beside it what changed on the board since the snapshot before.
#pragma once

#include "board/Board.h"
#include "state/ShowProgress.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

struct ShowState;

struct PlayerFigures {
    QString name;
    float right = 0;    // correct answers
    float wrong = 0;    // wrong answers, counted downwards (0 or below)
    float banked = 0;   // banked money in thousands of pounds
    float strength = 0; // link strength

    bool operator==(const PlayerFigures& other) const = default;
};

struct ShowSnapshot {
    ShowPhase phase = ShowPhase::BetweenRounds;
    // The chain's values in pounds, level 1 (20) to level 9 (1000); entry 0 is 0.
    std::array<int, 10> chainValues{};
    // Correct answers in a row: the levels 1 to chainLevel are reached.
    int chainLevel = 0;
    // Pounds banked in this round (or the last, until the next starts).
    float roundBank = 0;
    // Pounds banked in the rounds before it.
    qint64 totalBank = 0;
    int timeLeft = 0;
    bool clockPaused = false;
    // The player being asked; empty unless a round runs.
    QString askedPlayer;
    // Positions 1 to playerCount.
    QList<PlayerFigures> players;
    // The names the last round end gave; empty until a round has ended.
    QString lowestPlayer;
    QString strongestPlayer;
    // Where the last round end found them in players, counted from 1; 0 for
    // nobody. Two players of one name are told apart by these.
    int lowestPosition = 0;
    int strongestPosition = 0;
    Announcement announcement;
    // The last judgement of a round as it was made, undone or redone.
    JudgementNews judged;

    // The running round, or the last one: its number in the evening (0 before
    // the first) and when its clock started, local time.
    int roundNumber = 0;
    QDateTime roundStarted;
    // The last round whose round end has run in full (0 until one has), and
    // the seconds its clock ran.
    int roundEnded = 0;
    int roundSeconds = 0;

    // What the main window shows.
    Board board;

    // The quiz master's question card, and whether the room sees its question.
    QuestionShown card;
    bool cardToRoom = false;

    // Every round's bank so far, this one included, in whole pounds.
    qint64 eveningTotal() const;

    bool operator==(const ShowSnapshot& other) const = default;
};

// The show's figures and progress; the board is left as it starts.
ShowSnapshot TakeSnapshot(const ShowState& state, const ShowProgress& progress);
// The same with the board as it stands.
ShowSnapshot TakeSnapshot(const ShowState& state, const ShowProgress& progress, const Board& board);
