// One copy at a time over a data folder.
#include "files/DataFolderLock.h"

#include "files/FileReplacement.h"
#include "files/FolderPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// The folders whose locks this process holds, as absolute clean paths.
QStringList& heldFolders()
{
    static QStringList folders;
    return folders;
}

QString cleanFolder(const QString& folder)
{
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(cleanFolder(folder)), m_lock(JoinFolder(m_folder, lockName()))
{
    // Held for the whole run: a lock is stale only when its holder has died,
    // however old it is.
    m_lock.setStaleLockTime(0);
}

DataFolderLock::~DataFolderLock()
{
    if (m_held)
        heldFolders().removeOne(m_folder);
}

DataFolderLock::Outcome DataFolderLock::take()
{
    if (m_held)
        return Outcome::Ours;
    if (!QDir().mkpath(m_folder))
        return Outcome::NotPossible;
    if (m_lock.tryLock(0)) {
        m_held = true;
        heldFolders().append(m_folder);
        return Outcome::Ours;
    }
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother : Outcome::NotPossible;
}

bool DataFolderLock::ours(const QString& folder)
{
    return heldFolders().contains(cleanFolder(folder));
}

int DataFolderLock::removeLeftovers(const QString& fileName)
{
    if (!m_held)
        return 0;
    // Only the program's own temporary files, which no one else names so.
    // Those of earlier versions ended in six letters, as "quandrel.txt.backup"
    // or ".sunday" may: they are left alone.
    int removed = 0;
    QDirIterator entries(m_folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // Ordinary files only; a link is never followed, nor removed.
        if (entry.isSymLink() || !entry.isFile() || !FileReplacement::IsTemporaryOf(fileName, entry.fileName()))
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}
