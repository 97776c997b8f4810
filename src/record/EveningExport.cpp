// Export Evening.
#include "record/EveningExport.h"

#include "files/LineWriter.h"
#include "record/EveningCsv.h"
#include "screen/MessageSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <QCoreApplication>

QString EveningFileName(const EveningRecord& record, const QString& suffix)
{
    const QDate day = !record.rounds.isEmpty() && record.rounds.first().started.isValid()
        ? record.rounds.first().started.date()
        : QDate::currentDate();
    return QStringLiteral("quandrel-") + day.toString(QStringLiteral("yyyy-MM-dd")) + u'.' + suffix;
}

QString EveningExportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

bool ExportEvening(const EveningRecord& record, MessageSeam& messages, const ExportFileChoice& choose)
{
    if (record.rounds.isEmpty()) {
        messages.ShowMessage(QCoreApplication::translate("EveningExport", "No rounds played yet"), QString(), MessageIcon::Information);
        return false;
    }
    const QString path = choose(QDir(EveningExportFolder()).filePath(EveningFileName(record)));
    if (path.isEmpty())
        return false;
    // The record as it stands once the file is chosen: a round may have ended
    // while the quiz master was choosing.
    QString error = WriteAllLines(path, EveningCsvLines(record));
    if (!error.isEmpty()) {
        // A folder that refuses every new file (read-only, not ours) is the
        // reason to tell, rather than what it did to this one file.
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        errno = 0;
        if (QFileInfo(path).absoluteDir().exists() && ::access(folder.constData(), W_OK) != 0 && errno != 0)
            error = QString::fromLocal8Bit(std::strerror(errno));
        messages.ShowMessage(QCoreApplication::translate("EveningExport", "The evening could not be exported to\n%1\n\n%2")
                                 .arg(QDir::toNativeSeparators(path), error),
                             QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
        return false;
    }
    return true;
}
