// The evening's record as the lines of a comma-separated file.
#include "record/EveningCsv.h"

#include "files/CsvText.h"
#include "files/NumberText.h"

#include <cmath>

namespace {

QString wholePounds(float pounds)
{
    // Rounded to the nearest whole pound, halves away from zero: 12.5 becomes 13 and -12.5 becomes
    // -13.
    return QString::number(std::llround(static_cast<double>(pounds)));
}

QString yesWhen(bool named)
{
    // An empty field rather than "no" when the player was not named.
    return named ? QStringLiteral("yes") : QString();
}

} // namespace

QString EveningCsvHeader()
{
    return QStringLiteral("Round,Started,Seconds,Player,Right,Wrong,Banked,Strength,Round bank,Lowest,Strongest");
}

QStringList EveningCsvRow(const RecordedRound& round, int position)
{
    // Positions count from 1, so position 1 is the round's first player.
    const RecordedPlayer& player = round.players.at(position - 1);
    return {QString::number(round.number),
            round.started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            QString::number(round.seconds),
            FormulaSafe(player.name),
            FloatText(player.right),
            FloatText(player.wrong),
            wholePounds(player.bankedPounds),
            FloatText(player.strength),
            wholePounds(round.roundBank),
            yesWhen(round.lowestPosition == position),
            yesWhen(round.strongestPosition == position)};
}

QStringList EveningCsvLines(const EveningRecord& record)
{
    QStringList lines{EveningCsvHeader()};
    // Rounds in the order recorded, and within each round its players in order, each row joined by
    // CsvLine.
    for (const RecordedRound& round : record.rounds)
        for (int position = 1; position <= round.players.size(); ++position)
            lines.append(CsvLine(EveningCsvRow(round, position)));
    return lines;
}
