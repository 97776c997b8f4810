// The show's questions: the set in use, taken up again at start from the data
// folder, and the card's place kept in the show's progress, where the round's
// history, the journal and the views find it. Loading a set, using a card up
// and starting a set again change that place; the place is then remembered in
// the data folder for the set's next evening.
#pragma once

#include "questions/AskedQuestions.h"
#include "questions/QuestionDeck.h"

#include <QString>

struct ShowProgress;

class ShowQuestions {
public:
    ShowQuestions(ShowProgress& progress, const QString& dataFolder);

    // The set in use at the last run, at the place it had come to.
    void restore();
    // Reads the file and, when it is a question set, uses it from where its
    // last evening left it. The refusal, or why it could not be kept; empty
    // when the set is in use.
    QString load(const QString& path);
    // The card shown is used up (answered or thrown out): the next one shows.
    // False when no card stands.
    bool useUp();
    // The set starts again from its first question.
    void reset();
    // The place reached is remembered for the set, when it changed since last.
    QString remember();

    const QuestionDeck& deck() const { return m_deck; }

private:
    ShowProgress& m_progress;
    AskedQuestions m_asked;
    QuestionDeck m_deck;
    int m_remembered = -1;
};
