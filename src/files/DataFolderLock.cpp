// One copy at a time over a data folder.
#include "files/DataFolderLock.h"

#include "files/FileProbe.h"
#include "files/FileReplacement.h"
#include "files/FolderPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool sameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether a running process holds the lock on the file at `path`, which this
// process may only read.
bool lockedElsewhere(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return locked;
}

// Who holds the lock, as other programs' lock files of this form say it: the
// process, the program, the computer. A reader finds the holder in it; the
// system's lock alone decides who holds it.
void sayWhoHolds(int fd)
{
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
        + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    // A full disk leaves it empty, which takes nothing from the lock.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const auto written = ::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
    }
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(cleanFolder(folder)), m_path(JoinFolder(m_folder, lockName()))
{
}

DataFolderLock::~DataFolderLock()
{
    if (!held())
        return;
    // The name goes first, while the lock is still held: a later start that
    // opened the file in between finds it gone and makes its own.
    const QByteArray path = QFile::encodeName(m_path);
    struct stat opened {};
    struct stat standing {};
    if (::fstat(m_fd, &opened) == 0 && ::lstat(path.constData(), &standing) == 0 && sameFile(opened, standing))
        ::unlink(path.constData());
    ::close(m_fd);
    m_fd = -1;
    heldFolders().removeOne(m_folder);
}

DataFolderLock::Outcome DataFolderLock::refuse(int error)
{
    m_problem = QString::fromLocal8Bit(std::strerror(error));
    return Outcome::NotPossible;
}

DataFolderLock::Outcome DataFolderLock::take()
{
    if (held())
        return Outcome::Ours;
    m_problem.clear();
    errno = 0;
    if (!QDir().mkpath(m_folder))
        return refuse(errno != 0 ? errno : ENOTDIR);
    const QByteArray path = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < 8; ++attempt) {
        struct stat standing {};
        if (::lstat(path.constData(), &standing) == 0 && !S_ISREG(standing.st_mode)) {
            // A folder may be someone's: it is left, and no lock is had.
            if (S_ISDIR(standing.st_mode)) {
                m_problem = NotOrdinaryReason(FileKind::Folder);
                return Outcome::NotPossible;
            }
            // A link, a named pipe, a socket or a device holds no lock of
            // ours: its name is taken over (a link's target is left alone).
            if (::unlink(path.constData()) != 0 && errno != ENOENT)
                return refuse(errno);
            continue;
        }
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP)
                continue; // a link took its place in between
            // A lock file this process may not write: a running copy may
            // still hold it; if none does, it is taken over where the folder
            // allows.
            if (error == EACCES || error == EPERM || error == EROFS) {
                if (lockedElsewhere(path))
                    return Outcome::HeldByAnother;
                if (error != EROFS && ::unlink(path.constData()) == 0)
                    continue;
            }
            return refuse(error);
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                ::close(fd);
                return Outcome::HeldByAnother;
            }
            // A file system that keeps no locks: the file alone says who
            // works here, as the only copy that started.
        }
        // A copy that let the lock go removed the file after it was opened
        // here: that file is no lock any more.
        if (::lstat(path.constData(), &standing) != 0 || !sameFile(opened, standing)) {
            ::close(fd);
            continue;
        }
        sayWhoHolds(fd);
        m_fd = fd;
        heldFolders().append(m_folder);
        return Outcome::Ours;
    }
    return refuse(EBUSY);
}

qint64 DataFolderLock::holder() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readLine(32).trimmed().toLongLong();
}

bool DataFolderLock::ours(const QString& folder)
{
    return heldFolders().contains(cleanFolder(folder));
}

int DataFolderLock::removeLeftovers(const QString& fileName)
{
    return removeLeftovers(QStringList{fileName});
}

int DataFolderLock::removeLeftovers(const QStringList& fileNames)
{
    if (!held())
        return 0;
    // Only the program's own temporary files, which no one else names so.
    // Those of earlier versions ended in six letters, as "quandrel.txt.backup"
    // or ".sunday" may: they are left alone. One look through the folder.
    int removed = 0;
    QDirIterator entries(m_folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // Ordinary files only; a link is never followed, nor removed.
        if (entry.isSymLink() || !entry.isFile())
            continue;
        const QString name = entry.fileName();
        const bool leftover = std::any_of(fileNames.cbegin(), fileNames.cend(), [&name](const QString& fileName) {
            return FileReplacement::IsTemporaryOf(fileName, name);
        });
        if (leftover && QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}
