// The working roster file: one name per line, kept in the user's own data folder.
// Every write replaces the whole file in one step, and every failure is told to
// the quiz master with the path and the reason. A file that cannot be read as a
// roster (no read permission, not an ordinary file, NUL bytes in it) is never
// written over: the roster it may hold would be lost unseen.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class MessageSeam;

class RosterStore {
public:
    // Who is waiting on an operation: the quiz master, who is told of every
    // failure, or the program itself, which tells of a failure once until the
    // store works again.
    enum class Asker { QuizMaster, Program };

    // Reads and writes the file at `path` as it stands at each operation: the
    // show's own path, which the store follows and must outlive it.
    RosterStore(const QString& path, MessageSeam& messages);
    RosterStore(QString&&, MessageSeam&) = delete;

    // The file's name in its folder.
    static QString fileName() { return QStringLiteral("quandrel.txt"); }
    // quandrel.txt in the per-user data folder.
    static QString defaultPath();

    const QString& path() const { return m_path; }
    // Whether nothing at all stands at the path: not a file, nor a folder, a
    // device or a named pipe in the file's place.
    bool missing() const;

    // Creates the file's folder when it is missing.
    bool prepareFolder(Asker asker = Asker::Program);

    // Replaces the file with these names, one per line. A file that stands but
    // cannot be read as a roster is left as it is, and the quiz master is told.
    bool save(const QStringList& names, Asker asker = Asker::QuizMaster);

    // The file's fields, at most 20 (the rest are ignored); nothing when the
    // file cannot be read.
    std::optional<QStringList> read(Asker asker = Asker::Program);

    MessageSeam& messages() { return m_messages; }

    // The roster on screen is not what the file holds: entry went on after a
    // failed write. The reload that next lists the file tells the quiz master
    // so; a successful save makes the two agree again.
    void markScreenUnsaved() { m_screenUnsaved = true; }
    bool screenUnsaved() const { return m_screenUnsaved; }
    void screenAgrees() { m_screenUnsaved = false; }

private:
    void fail(Asker asker, const QString& what, const QString& reason);
    void succeed() { m_failureTold = false; }

    const QString& m_path;
    MessageSeam& m_messages;
    bool m_failureTold = false;
    bool m_screenUnsaved = false;
};
