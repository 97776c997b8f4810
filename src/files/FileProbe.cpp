// Whether a file exists, or a folder holds an ordinary file; what stands at a path.
#include "files/FileProbe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <QCoreApplication>

// An empty path gives "" at once, without asking the file system.
QString FileExists(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // QDir::Files without QDir::Hidden or QDir::System leaves out hidden and special files;
    // isFile() follows links, so a link to an ordinary file counts and a broken one does not. The
    // first one the iterator gives is named.
    if (path.endsWith(u'/')) {
        QDirIterator entries(path, QDir::Files | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            const QFileInfo entry = entries.nextFileInfo();
            if (entry.isFile())
                return entry.fileName();
        }
        return QString();
    }
    const QFileInfo info(path);
    return info.isFile() ? info.fileName() : QString();
}

FileKind KindOf(const QString& path)
{
    struct stat status {};
    // stat follows links: ENOENT and ENOTDIR mean nothing stands there, a broken link included;
    // any other error, such as EACCES or ELOOP, is Unreachable.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return (errno == ENOENT || errno == ENOTDIR) ? FileKind::Missing : FileKind::Unreachable;
    return KindOfMode(status.st_mode);
}

FileKind KindOfMode(unsigned int mode)
{
    if (S_ISREG(mode))
        return FileKind::Ordinary;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    // Any mode not matched above is counted as a socket.
    return FileKind::Socket;
}

QString NotOrdinaryReason(FileKind kind)
{
    switch (kind) {
    case FileKind::Folder:
        return QCoreApplication::translate("FileProbe", "It is a folder, not an ordinary file.");
    case FileKind::Device:
        return QCoreApplication::translate("FileProbe", "It is a device, not an ordinary file.");
    case FileKind::Pipe:
        return QCoreApplication::translate("FileProbe", "It is a named pipe (FIFO), not an ordinary file.");
    case FileKind::Socket:
        return QCoreApplication::translate("FileProbe", "It is a socket, not an ordinary file.");
    // An empty reason lets callers go on and open the path.
    case FileKind::Missing:
    case FileKind::Ordinary:
    case FileKind::Unreachable:
        break;
    }
    return QString();
}
