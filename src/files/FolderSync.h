// Syncs the folder a file lies in: a file renamed into place is only sure to
// keep its new name through a power cut once its folder is synced as well.
#pragma once

#include <QString>

// A file system that cannot sync a folder has nothing more to offer, and the
// renamed file already stands, so a failure here changes nothing.
void SyncFolderOf(const QString& path);
