// Writes a whole file of bytes in one step.
#include "files/WholeFile.h"

#include "files/FileReplacement.h"
#include "files/FolderSync.h"

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    FileReplacement file(path);
    if (!file.open() || !file.write(bytes) || !file.sync() || !file.commit())
        return file.errorString();
    SyncFolderOf(file.target());
    return QString();
}
