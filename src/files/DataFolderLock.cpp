// One copy at a time over a data folder.
#include "files/DataFolderLock.h"

#include "files/FolderPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>

#include <cerrno>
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

// What the lock file says of its holder, in QLockFile's words: process number,
// program, computer, the computer's id and its boot's.
QByteArray holderLines()
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' + QFileInfo(program).fileName().toUtf8()
        + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n'
        + QSysInfo::bootUniqueId() + '\n';
}

// Whether the open file is still the one at the path: a holder letting go
// removes the file before it closes it, and one who opened it just before then
// holds a file that no one else will find.
bool stillAt(int file, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(file, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace

DataFolderLock::DataFolderLock(const QString& folder)
    : m_folder(cleanFolder(folder)), m_path(JoinFolder(m_folder, lockName()))
{
}

DataFolderLock::~DataFolderLock()
{
    if (!m_held)
        return;
    heldFolders().removeOne(m_folder);
    // Removed while still held, then let go.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_file);
}

DataFolderLock::Outcome DataFolderLock::take()
{
    if (m_held)
        return Outcome::Ours;
    if (!QDir().mkpath(m_folder))
        return Outcome::NotPossible;
    const QByteArray path = QFile::encodeName(m_path);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (file < 0)
            return Outcome::NotPossible;
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            ::close(file);
            return why == EWOULDBLOCK ? Outcome::HeldByAnother : Outcome::NotPossible;
        }
        if (!stillAt(file, path)) {
            ::close(file);
            continue;
        }
        // Ours: a file left by a copy that died is taken over as it is.
        const QByteArray holder = holderLines();
        if (::ftruncate(file, 0) != 0 || ::write(file, holder.constData(), size_t(holder.size())) != holder.size()) {
            ::unlink(path.constData());
            ::close(file);
            return Outcome::NotPossible;
        }
        m_file = file;
        m_held = true;
        heldFolders().append(m_folder);
        return Outcome::Ours;
    }
    return Outcome::HeldByAnother;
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
    if (!m_held || fileNames.isEmpty())
        return 0;
    // A file is replaced through a temporary file named after it with six
    // letters or digits added.
    QStringList names;
    for (const QString& fileName : fileNames)
        names.append(QRegularExpression::escape(fileName));
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:%1)\\.[A-Za-z0-9]{6}").arg(names.join(u'|'))));
    int removed = 0;
    QDirIterator entries(m_folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        // Ordinary files only; a link is never followed, nor removed.
        if (entry.isSymLink() || !entry.isFile() || !leftover.match(entry.fileName()).hasMatch())
            continue;
        if (QFile::remove(entry.filePath()))
            ++removed;
    }
    return removed;
}
