// The show's questions: the set in use and the card's place.
#include "questions/ShowQuestions.h"

#include "questions/QuestionSetReading.h"
#include "state/ShowProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ShowQuestions::ShowQuestions(ShowProgress& progress, const QString& dataFolder)
    : m_progress(progress), m_asked(dataFolder)
{
}

void ShowQuestions::restore()
{
    QString name;
    // The kept file's name comes back through `name` and stands as the shown path and as the set's
    // name.
    const QByteArray bytes = m_asked.setInUse(&name);
    // With nothing kept, or kept bytes that no longer read as a set, the deck stays unused and
    // progress is left alone.
    if (bytes.isEmpty())
        return;
    QuestionSetReading reading = ReadQuestionBytes(bytes, name);
    if (!reading.read())
        return;
    m_deck = QuestionDeck(std::move(reading.cards), reading.key, name);
    // The kept place is taken as already remembered, so remember() writes nothing until the place
    // moves.
    m_remembered = m_asked.place(m_deck.key());
    m_progress.card = m_deck.shownAt(m_remembered);
}

QString ShowQuestions::load(const QString& path)
{
    QByteArray bytes;
    QuestionSetReading reading = ReadQuestionFile(path, &bytes);
    if (!reading.read())
        return reading.refusal;
    const QString name = QFileInfo(path).fileName();
    // The bytes are kept before the deck is replaced, so when keeping fails the set in use stays
    // as it was.
    const QString error = m_asked.keepSetInUse(bytes, name);
    if (!error.isEmpty())
        return QCoreApplication::translate("QuestionSet", "The questions of \"%1\" could not be kept in the data folder: %2")
            .arg(QDir::toNativeSeparators(path), error);
    m_deck = QuestionDeck(std::move(reading.cards), reading.key, name);
    m_remembered = m_asked.place(m_deck.key());
    m_progress.card = m_deck.shownAt(m_remembered);
    return QString();
}

bool ShowQuestions::useUp()
{
    QuestionShown& card = m_progress.card;
    // Nothing moves when no set is in use, when the card in progress belongs to another set, or
    // when it is already past the end.
    if (!m_deck.inUse() || card.setKey != m_deck.key() || card.exhausted())
        return false;
    // shownAt holds the place at the size, so using up the last card leaves the empty card past
    // the end.
    card = m_deck.shownAt(card.place + 1);
    return true;
}

void ShowQuestions::reset()
{
    // The new place is only set in progress here; remember() writes it to the data folder.
    if (m_deck.inUse())
        m_progress.card = m_deck.shownAt(0);
}

QString ShowQuestions::remember()
{
    const QuestionShown& card = m_progress.card;
    // m_remembered changes before the write, so a failed write is not tried again until the place
    // moves once more.
    if (!m_deck.inUse() || card.setKey != m_deck.key() || card.place == m_remembered)
        return QString();
    m_remembered = card.place;
    return m_asked.keepPlace(m_deck.key(), card.place);
}
