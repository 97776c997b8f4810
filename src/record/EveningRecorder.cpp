// Keeps the evening's record from the show's feed.
#include "record/EveningRecorder.h"

#include "feed/ShowFeed.h"
#include "feed/ShowSnapshot.h"
#include "stats/StatisticsTable.h"

RecordedRound RoundOfSnapshot(const ShowSnapshot& shot)
{
    RecordedRound round;
    round.number = shot.roundEnded;
    QDateTime started = shot.roundStarted;
    if (started.isValid())
        started.setTime(QTime(started.time().hour(), started.time().minute(), started.time().second()));
    round.started = started;
    round.seconds = shot.roundSeconds;
    round.players.reserve(shot.players.size());
    for (const PlayerFigures& player : shot.players)
        round.players.append({player.name, player.right, player.wrong, BankedPounds(player.banked),
                              player.strength});
    round.roundBank = shot.roundBank;
    round.lowestPosition = shot.lowestPosition;
    round.strongestPosition = shot.strongestPosition;
    return round;
}

EveningRecorder::EveningRecorder(QObject* parent) : QObject(parent)
{
}

void EveningRecorder::listen(ShowFeed& feed)
{
    // The feed's second argument is not used; each snapshot goes to take().
    connect(&feed, &ShowFeed::changed, this, [this](const ShowSnapshot& shot, quint64) { take(shot); });
}

void EveningRecorder::take(const ShowSnapshot& shot)
{
    // A snapshot adds a round only when its ended round is past the last one kept: with round 3
    // kept, a snapshot ending round 3 is skipped and one ending round 4 is appended; before any
    // round, a snapshot with 0 adds nothing.
    const int kept = m_record.rounds.isEmpty() ? 0 : m_record.rounds.last().number;
    if (shot.roundEnded <= kept)
        return;
    m_record.rounds.append(RoundOfSnapshot(shot));
    emit changed();
}

void EveningRecorder::setRecord(const EveningRecord& record)
{
    // The record is replaced whole, and changed is emitted even when it is the same.
    m_record = record;
    emit changed();
}
