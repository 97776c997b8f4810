// The program's own settings file.
#include "files/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The settings hold the scoreboard links' key: the file is the user's alone.
// It is made so before anything is written to it, and a file an earlier
// version left open to others is closed to them. The settings are written by
// replacing the file with a new one of the same permissions.
void keepToOwner(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & 07777) != 0600)
            ::chmod(name.constData(), 0600);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const int made = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (made >= 0)
        ::close(made);
}

} // namespace

std::unique_ptr<QSettings> ProgramSettings()
{
    const QString program = QStringLiteral("quandrel");
    auto settings = std::make_unique<QSettings>(QSettings::UserScope, program, program);
    keepToOwner(settings->fileName());
    return settings;
}
