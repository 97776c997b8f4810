// The set in use as the show asks it: its questions in their shuffled order,
// and the card that stands at a place in that order.
#pragma once

#include "questions/QuestionCard.h"
#include "state/QuestionShown.h"

#include <QList>
#include <QString>

class QuestionDeck {
public:
    QuestionDeck() = default;
    QuestionDeck(QList<QuestionCard> cards, QString key, QString name);

    bool inUse() const { return !m_key.isEmpty(); }
    int size() const { return int(m_cards.size()); }
    const QString& key() const { return m_key; }

    // The card at `place` of the order (none past the end), with how many are left.
    QuestionShown shownAt(int place) const;

private:
    QList<QuestionCard> m_cards;
    QList<int> m_order;
    QString m_key;
    QString m_name;
};
