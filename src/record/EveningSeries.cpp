// The evening's record as the chart shows it.
#include "record/EveningSeries.h"

#include <QHash>

#include <cmath>

int StrengthLine::firstRound() const
{
    for (int round = 0; round < strengths.size(); ++round)
        if (strengths[round])
            return round;
    return -1;
}

int StrengthLine::lastRound() const
{
    // The same scan from the last round backwards, so a player who sat out middle rounds still
    // ends at their latest one.
    for (int round = int(strengths.size()) - 1; round >= 0; --round)
        if (strengths[round])
            return round;
    return -1;
}

EveningSeries SeriesOf(const EveningRecord& record)
{
    EveningSeries series;
    const qsizetype rounds = record.rounds.size();
    // Which line each (name, how many times the name came before on the
    // roster) belongs to.
    QHash<QPair<QString, int>, int> lineOf;
    qint64 total = 0;
    for (qsizetype index = 0; index < rounds; ++index) {
        const RecordedRound& round = record.rounds[index];
        // The bank is rounded to whole pounds, halves away from zero: 12.5 becomes 13. The total
        // sums these rounded banks.
        const qint64 bank = std::llround(static_cast<double>(round.roundBank));
        total += bank;
        series.roundNumbers.append(round.number);
        series.banks.append(bank);
        series.runningTotals.append(total);

        QHash<QString, int> seen;
        for (const RecordedPlayer& player : round.players) {
            // The count restarts each round: a roster of Dee, Ann, Dee gives keys (Dee,1) and
            // (Dee,2), and the second line is labelled "Dee (2)".
            const int occurrence = ++seen[player.name];
            const QPair<QString, int> key(player.name, occurrence);
            auto found = lineOf.constFind(key);
            if (found == lineOf.constEnd()) {
                StrengthLine line;
                line.label = occurrence == 1 ? player.name
                                             : QStringLiteral("%1 (%2)").arg(player.name, QString::number(occurrence));
                // Sized to every round, so rounds before a player's first and after their last
                // stay empty.
                line.strengths.resize(rounds);
                found = lineOf.insert(key, int(series.players.size()));
                series.players.append(line);
            }
            series.players[*found].strengths[index] = player.strength;
        }
    }
    for (StrengthLine& line : series.players)
        line.votedOff = line.lastRound() < rounds - 1;
    return series;
}
