// Joins a folder and a name with one "/"; the per-user data folder.
#include "files/FolderPath.h"

#include <QStandardPaths>

QString JoinFolder(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
