// One copy of the program at a time over a data folder: a lock file in the
// folder, held for as long as the program runs. A lock left behind by a copy
// that died is recognised as such and taken over. While the lock is held, no
// other copy writes in the folder: the holder may tidy what interrupted writes
// left there, and may keep further files of its own beside the roster.
//
// The lock is the system's lock on the open file (flock), which goes with
// the process however it ends; the file names its holder as Qt's QLockFile
// does (process number, program, computer), so that a copy of an earlier
// version, which used QLockFile, sees it held too. Nothing is waited for on
// the disk: taking it costs no synced write before the window is up.
#pragma once

#include <QString>
#include <QStringList>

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
    // (temporary files named like "quandrel.txt.Ab12Cd"); only while the lock is
    // held, as a running copy's own temporary file would look the same. Returns
    // how many were removed.
    int removeLeftovers(const QString& fileName);
    // The same for several files, in one look through the folder.
    int removeLeftovers(const QStringList& fileNames);

    // The lock file's name in the folder.
    static QString lockName() { return QStringLiteral("quandrel.lock"); }

private:
    QString m_folder;
    QString m_path;
    int m_file = -1;
    bool m_held = false;
};
