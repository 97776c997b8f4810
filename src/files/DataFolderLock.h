// One copy of the program at a time over a data folder: a lock file in the
// folder, held for as long as the program runs. A lock left behind by a copy
// that died is recognised as such and taken over. While the lock is held, no
// other copy writes in the folder: the holder may tidy what interrupted writes
// left there, and may keep further files of its own beside the roster.
#pragma once

#include <QLockFile>
#include <QString>

class DataFolderLock {
public:
    enum class Outcome {
        Ours,          // taken: this copy alone works in the folder
        HeldByAnother, // a running copy holds it
        NotPossible,   // the folder cannot hold a lock (read-only, say)
    };

    explicit DataFolderLock(const QString& folder);
    // Lets the lock go.
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Makes the folder when it is missing, then tries once, without waiting.
    Outcome take();
    bool held() const { return m_held; }
    const QString& folder() const { return m_folder; }

    // Whether this process holds the lock over `folder`: only then is the
    // folder this copy's alone to write in.
    static bool ours(const QString& folder);

    // Removes what interrupted replacements of `fileName` left in the folder
    // (temporary files named like "quandrel.txt.quandrel-unfinished-Ab12Cd",
    // FileReplacement), and nothing else; only while the lock is held, as a
    // running copy's own temporary file would look the same. Returns how many
    // were removed.
    int removeLeftovers(const QString& fileName);

    // The lock file's name in the folder.
    static QString lockName() { return QStringLiteral("quandrel.lock"); }

private:
    QString m_folder;
    QLockFile m_lock;
    bool m_held = false;
};
