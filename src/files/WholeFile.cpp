// Writes a whole file of bytes in one step.
#include "files/WholeFile.h"

#include "files/FolderSync.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

QString wholeFileReason(int error, const QSaveFile& file)
{
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    errno = 0;
    QString error;
    if (file.write(bytes) != bytes.size() || !file.flush())
        error = wholeFileReason(errno, file);
    else if (::fsync(file.handle()) != 0)
        error = QString::fromLocal8Bit(std::strerror(errno));
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    SyncFolderOf(path);
    return QString();
}
