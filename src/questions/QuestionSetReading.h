// Reading a question set from a file: comma- or tab-separated with a header
// row naming the columns (question, answer, optional category) or without one
// (the question, then the answer); blocks of "Q:" and "A:" lines; or the JSON
// that public trivia databases export. UTF-8, or Windows-1252 where the bytes
// are not valid UTF-8. A file that is no question set is refused, whole, with
// a sentence naming the file and the line or record at fault.
#pragma once

#include "questions/QuestionCard.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct QuestionSetReading {
    QList<QuestionCard> cards;
    // Made from the file's bytes: the same set, wherever it lies, has the same key.
    QString key;
    // Why the file is no question set; empty when it was read.
    QString refusal;

    bool read() const { return refusal.isEmpty(); }
};

// Larger files are not read.
inline constexpr qint64 kMaxQuestionSetBytes = 50 * 1024 * 1024;

// The bytes read are put in `bytes` when given.
QuestionSetReading ReadQuestionFile(const QString& path, QByteArray* bytes = nullptr);
// The same from bytes already read; `shownPath` names the file in a refusal.
QuestionSetReading ReadQuestionBytes(const QByteArray& bytes, const QString& shownPath);
// The key of a set of these bytes.
QString QuestionSetKey(const QByteArray& bytes);
