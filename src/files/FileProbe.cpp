// Whether a file exists, or a folder holds an ordinary file.
#include "files/FileProbe.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QString FileExists(const QString& path)
{
    if (path.isEmpty())
        return QString();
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
