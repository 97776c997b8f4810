// What the data folder keeps of the questions: a copy of the set in use (so
// the next start takes it up again, wherever the file went) and, for every set
// ever used, keyed by its content, how far through its order the questions
// have been asked, so that a set is never asked twice across evenings. Each
// file is replaced in one step.
#pragma once

#include <QByteArray>
#include <QString>

class AskedQuestions {
public:
    // Under the folder "question-memory" of the data folder given.
    explicit AskedQuestions(const QString& dataFolder);

    // The set in use, as its bytes and its name; empty bytes when there is none.
    QByteArray setInUse(QString* name) const;
    // The error text, empty on success.
    QString keepSetInUse(const QByteArray& bytes, const QString& name) const;

    // Questions of the set's order used so far; 0 for a set never used.
    int place(const QString& setKey) const;
    // The error text, empty on success.
    QString keepPlace(const QString& setKey, int place) const;

    const QString& folder() const { return m_folder; }

private:
    QString placeFile(const QString& setKey) const;

    QString m_folder;
};
