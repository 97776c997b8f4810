// The evening's record: every round played since the program started, in the
// order they were played. Players voted off keep their earlier rounds.
#pragma once

#include "record/RecordedRound.h"

#include <QList>

struct EveningRecord {
    QList<RecordedRound> rounds;

    bool operator==(const EveningRecord& other) const = default;
};
