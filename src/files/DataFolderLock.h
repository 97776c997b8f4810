// One copy of the program at a time over a data folder: a lock file in the
// folder, locked by the system for as long as the program runs. The system
// lets the lock go when its holder ends, however it ends, so a lock file left
// behind (empty, damaged, naming a process that died or another computer) is
// no lock at all: it is taken over. While the lock is held, no other copy
// writes in the folder: the holder may tidy what interrupted writes left
// there, and may keep further files of its own beside the roster.
#pragma once

#include <QString>
#include <QStringList>

class DataFolderLock {
public:
    enum class Outcome {
        Ours,          // taken: this copy alone works in the folder
        HeldByAnother, // a running process holds it
        NotPossible,   // the folder cannot hold a lock (read-only, say): see problem()
    };

    explicit DataFolderLock(const QString& folder);
    // Lets the lock go, and removes its file.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Makes the folder when it is missing, then tries once, without waiting.
    Outcome take();
    bool held() const { return m_fd >= 0; }
    const QString& folder() const { return m_folder; }
    const QString& path() const { return m_path; }
    // Why the lock could not be taken, in words; empty unless take() gave
    // NotPossible.
    const QString& problem() const { return m_problem; }
    // The process the lock file names, when another holds it; 0 when it
    // names none.
    qint64 holder() const;

    // Whether this process holds the lock over `folder`: only then is the
    // folder this copy's alone to write in.
    static bool ours(const QString& folder);

    // Removes what interrupted replacements of `fileName` left in the folder
    // (temporary files named like "quandrel.txt.quandrel-unfinished-Ab12Cd",
    // FileReplacement), and nothing else; only while the lock is held, as a
    // running copy's own temporary file would look the same. Returns how many
    // were removed.
    int removeLeftovers(const QString& fileName);
    // The same for several files, in one look through the folder.
    int removeLeftovers(const QStringList& fileNames);

    // The lock file's name in the folder.
    static QString lockName() { return QStringLiteral("quandrel.lock"); }

private:
    Outcome refuse(int error);

    QString m_folder;
    QString m_path;
    int m_fd = -1;
    QString m_problem;
};
