// One round of the evening as its round end left it: its number, when it
// started and how long its clock ran, every player then on the roster with
// the figures of the final table, the round's bank, and the two players the
// round end named. A plain value, easy to store and to compare.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

struct RecordedPlayer {
    QString name;
    float right = 0;        // correct answers
    float wrong = 0;        // wrong answers, counted downwards (0 or below)
    float bankedPounds = 0; // the money the player banked, in pounds, as the table shows it
    float strength = 0;     // link strength

    bool operator==(const RecordedPlayer& other) const = default;
};

struct RecordedRound {
    int number = 0;    // 1 for the evening's first round
    QDateTime started; // local date and time its clock started, to the second
    int seconds = 0;   // how many seconds its clock ran
    QList<RecordedPlayer> players; // the roster at the round end, in its order
    float roundBank = 0;           // pounds banked in the round
    // The player with the lowest link strength and the strongest link, by
    // position in players counted from 1; 0 when the round end named nobody.
    int lowestPosition = 0;
    int strongestPosition = 0;

    bool operator==(const RecordedRound& other) const = default;
};
