// Points the user's documents folder at a folder of the test's own.
#include "support/DocumentsFolder.h"

#include "support/RosterBytes.h"

#include <QDir>
#include <QFileInfo>

QString UseDocumentsFolder(const QString& folder)
{
    const QString config = QFileInfo(folder).absolutePath() + QStringLiteral("/config-of-documents");
    WriteBytes(config + QStringLiteral("/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + folder.toUtf8() + "\"\n");
    qputenv("XDG_CONFIG_HOME", config.toUtf8());
    return folder;
}
