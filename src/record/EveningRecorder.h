// Keeps the evening's record from the show's feed: each round is taken once,
// as its round end leaves it, with the final table's figures.
#pragma once

#include "record/EveningRecord.h"

#include <QObject>

class ShowFeed;
struct ShowSnapshot;

// The round that a snapshot shows ended: its players and figures as the final
// table shows them.
RecordedRound RoundOfSnapshot(const ShowSnapshot& shot);

class EveningRecorder : public QObject {
    Q_OBJECT
public:
    explicit EveningRecorder(QObject* parent = nullptr);

    // Keeps every round that the feed shows ending from now on.
    void listen(ShowFeed& feed);
    // Takes a round from the snapshot when it shows a round ended that is not
    // yet kept. Stop pressed again between rounds ends no new round, so it
    // adds nothing and leaves the kept round as it was.
    void take(const ShowSnapshot& shot);

    const EveningRecord& record() const { return m_record; }
    // Puts a whole record in place, as one kept elsewhere (the journal) holds
    // it. Rounds are taken by their number: the show's progress must go on
    // from the record's last round (ShowProgress::roundNumber and roundEnded)
    // for the next round end to be taken.
    void setRecord(const EveningRecord& record);

signals:
    // The record has a new round, or was set whole.
    void changed();

private:
    EveningRecord m_record;
};
