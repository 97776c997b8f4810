// Joins a folder and a name with one "/".
#include "files/FolderPath.h"

QString JoinFolder(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}
