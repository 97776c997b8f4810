// A file replaced in one step through a temporary file of its own kind of name.
#include "files/FileReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// It stands between the target's name and six random letters or digits; IsTemporaryOf matches the
// same form.
const QString kUnfinished = QStringLiteral(".quandrel-unfinished-");
// write() gathers bytes until the buffer reaches this size, then hands them to the system.
constexpr qsizetype kBufferBytes = 64 * 1024;

// sizeof counts the literal's NUL, which the - 1 leaves out, so the index runs from 0 to 61 over
// letters and digits only.
QString randomTail()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString tail;
    for (int i = 0; i < 6; ++i)
        tail.append(QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]));
    return tail;
}

// The file a chain of links leads to, even one that does not exist yet.
QString followLinks(const QString& path)
{
    QFileInfo file(path);
    // The bound stops a loop of links, which gives back the path as it was; following the chain
    // lets the rename in commit() replace the file a link leads to instead of the link.
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

} // namespace

FileReplacement::FileReplacement(const QString& path) : m_target(followLinks(path))
{
}

FileReplacement::~FileReplacement()
{
    cancel();
}

bool FileReplacement::fail(int error)
{
    if (m_error.isEmpty())
        m_error = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

// Drops any earlier temporary file first; on failure the reason is in m_error.
bool FileReplacement::open()
{
    cancel();
    m_error.clear();
    const QByteArray target = QFile::encodeName(m_target);
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && !QFileInfo(m_target).isWritable()) {
        m_error = QStringLiteral("Existing file %1 is not writable").arg(m_target);
        return false;
    }
    // Until it takes the file's place nobody else need read it; then it has
    // the permissions of the file it replaces.
    const mode_t mode = exists ? 0600 : 0666;
    // O_EXCL with a fresh random name each time: a name that exists is tried again, and any other
    // error ends the attempts at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary = m_target + kUnfinished + randomTail();
        m_fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      mode);
        if (m_fd >= 0) {
            m_temporary = temporary;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    // All 100 names were taken.
    if (m_fd < 0)
        return fail(EEXIST);
    // 07777 keeps the permission, set-id and sticky bits and leaves out the file-type bits of
    // st_mode.
    if (exists && ::fchmod(m_fd, existing.st_mode & 07777) != 0) {
        const int error = errno;
        cancel();
        return fail(error);
    }
    return true;
}

// write may take only part of the bytes; EINTR tries again, and a write of nothing counts as an
// I/O error so the loop cannot run forever.
bool FileReplacement::flushBuffer()
{
    qsizetype done = 0;
    while (done < m_buffer.size()) {
        const ssize_t wrote = ::write(m_fd, m_buffer.constData() + done, size_t(m_buffer.size() - done));
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (wrote == 0)
            return fail(EIO);
        done += wrote;
    }
    m_buffer.clear();
    return true;
}

// False once any error is recorded, so a caller may check only at commit().
bool FileReplacement::write(const QByteArray& bytes)
{
    if (m_fd < 0 || !m_error.isEmpty())
        return false;
    m_buffer += bytes;
    return m_buffer.size() < kBufferBytes || flushBuffer();
}

bool FileReplacement::sync()
{
    if (m_fd < 0 || !m_error.isEmpty() || !flushBuffer())
        return false;
    // Only here are the bytes asked onto the disk; commit() alone does not do it.
    return ::fsync(m_fd) == 0 || fail(errno);
}

bool FileReplacement::commit()
{
    if (m_fd < 0 || !m_error.isEmpty() || !flushBuffer()) {
        cancel();
        return false;
    }
    // m_fd is cleared before closing so that cancel() does not close it again and only removes the
    // temporary file.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        fail(errno);
        cancel();
        return false;
    }
    // The target is replaced in one step: a reader sees the old file or the new one, never a part
    // of each.
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        fail(errno);
        cancel();
        return false;
    }
    // Cleared so that the destructor's cancel() leaves the file now under the target's name alone.
    m_temporary.clear();
    return true;
}

// Does nothing when nothing is open; only the temporary file is ever removed, never the target.
void FileReplacement::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
    m_buffer.clear();
}

// Escaped so the dots in fileName match only dots, and anchored so the whole name must fit: for
// "quandrel.txt", "quandrel.txt.quandrel-unfinished-Ab12Cd" matches, but the same with a seventh
// letter does not.
bool FileReplacement::IsTemporaryOf(const QString& fileName, const QString& name)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName + kUnfinished) + QStringLiteral("[A-Za-z0-9]{6}")));
    return pattern.match(name).hasMatch();
}
