// The journal's file, read and replaced whole.
#include "journal/JournalFile.h"

#include "files/FileProbe.h"
#include "files/FileReplacement.h"
#include "files/WholeFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString journalSystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

JournalFileReading ReadJournalFile(const QString& path)
{
    JournalFileReading result;
    const FileKind kind = KindOf(path);
    if (kind == FileKind::Missing) {
        result.missing = true;
        return result;
    }
    const QString refused = NotOrdinaryReason(kind);
    if (!refused.isEmpty()) {
        result.problem = refused;
        return result;
    }
    // Opened without waiting, and looked at again once open, should something
    // else have taken the file's place in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            result.missing = true;
        else
            result.problem = journalSystemReason(errno);
        return result;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.problem = journalSystemReason(errno);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.problem = NotOrdinaryReason(KindOfMode(status.st_mode));
        ::close(fd);
        return result;
    }
    // A file larger than a journal may be is not read at all.
    if (status.st_size > kMaxJournalBytes) {
        ::close(fd);
        result.reading.fault = JournalFault::TooLarge;
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        result.problem = file.errorString();
        ::close(fd);
        return result;
    }
    // As much as the file held when it was looked at, and one byte more, which
    // tells a file that has grown since.
    const QByteArray bytes = file.read(qint64(status.st_size) + 1);
    if (file.error() != QFileDevice::NoError) {
        result.problem = file.errorString();
        return result;
    }
    result.reading = DecodeJournal(bytes);
    return result;
}

QString WriteJournalFile(const QString& path, const QByteArray& bytes, JournalSync sync)
{
    const QString refused = NotOrdinaryReason(KindOf(path));
    if (!refused.isEmpty())
        return refused;
    if (sync == JournalSync::Synced)
        return WriteWholeFile(path, bytes);
    FileReplacement file(path);
    if (!file.open() || !file.write(bytes) || !file.commit())
        return file.errorString();
    return QString();
}
