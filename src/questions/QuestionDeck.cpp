// The set in use, in its order.
#include "questions/QuestionDeck.h"

#include "questions/QuestionOrder.h"

QuestionDeck::QuestionDeck(QList<QuestionCard> cards, QString key, QString name)
    : m_cards(std::move(cards)), m_key(std::move(key)), m_name(std::move(name))
{
    // The order is built once, from the set's key, so the same set comes in the same order each
    // time and a single place is enough to find its card again.
    m_order = ShuffledOrder(m_key, int(m_cards.size()));
}

QuestionShown QuestionDeck::shownAt(int place) const
{
    QuestionShown shown;
    if (!inUse())
        return shown;
    shown.setKey = m_key;
    shown.setName = m_name;
    shown.total = size();
    // A place past the end is held at the size, so the card still carries the set's key, name and
    // total but no question, answer or category; a negative place becomes 0.
    shown.place = qBound(0, place, size());
    if (shown.place < size()) {
        const QuestionCard& card = m_cards[m_order[shown.place]];
        shown.question = card.question;
        shown.answer = card.answer;
        shown.category = card.category;
    }
    return shown;
}
