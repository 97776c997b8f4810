// Syncs the folder a file lies in.
#include "files/FolderSync.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

void SyncFolderOf(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    // canonicalFilePath() is empty when nothing exists at the path, so the plain absolute path is
    // used then; otherwise links are followed, and the folder synced is the one holding the link's
    // target.
    const QString folder = QFileInfo(canonical.isEmpty() ? file.absoluteFilePath() : canonical).absolutePath();
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
