// The evening's record as the lines of a comma-separated file: a header, then
// one row per player per round.
#pragma once

#include "record/EveningRecord.h"

#include <QStringList>

// "Round,Started,Seconds,Player,Right,Wrong,Banked,Strength,Round bank,Lowest,Strongest"
QString EveningCsvHeader();

// The fields of one row: the round's number, start and seconds; the player's
// name (kept from running as a formula), right and wrong as counted, banked
// whole pounds and strength as the final table prints it; the round's bank in
// whole pounds; "yes" where the player was named lowest or strongest.
QStringList EveningCsvRow(const RecordedRound& round, int position);

// The header line and every row, each written as RFC 4180 asks, without line ends.
QStringList EveningCsvLines(const EveningRecord& record);
