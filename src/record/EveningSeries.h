// The evening's record as the chart shows it: each round's bank with the
// running total, and each player's link strength round by round.
#pragma once

#include "record/EveningRecord.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// One player's strength in every round of the record; none in the rounds they
// were not on the roster. Players are told apart by name, and two of one name
// on a roster by their order ("Dee" and "Dee (2)").
struct StrengthLine {
    QString label;
    QList<std::optional<float>> strengths;
    // Off the roster by the latest round: the line ends at their last round.
    bool votedOff = false;

    int firstRound() const; // index of the first round played, -1 when none
    int lastRound() const;  // index of the last round played, -1 when none
};

struct EveningSeries {
    QList<int> roundNumbers;
    QList<qint64> banks;         // whole pounds banked in each round
    QList<qint64> runningTotals; // whole pounds banked up to and with each round
    QList<StrengthLine> players; // in the order they first played

    qsizetype roundCount() const { return roundNumbers.size(); }
};

EveningSeries SeriesOf(const EveningRecord& record);
