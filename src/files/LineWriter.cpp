// Writes a text file line by line and replaces the old file in one step.
#include "files/LineWriter.h"

#include "files/FileProbe.h"
#include "files/FolderSync.h"

#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

LineWriter::LineWriter() = default;

LineWriter::~LineWriter()
{
    if (m_file)
        m_file->cancelWriting();
}

bool LineWriter::OpenForWriting(const QString& path)
{
    m_file.reset();
    m_path = path;
    m_empty = true;
    m_error.clear();
    const QString refused = NotOrdinaryReason(KindOf(path));
    if (!refused.isEmpty()) {
        m_error = refused;
        return false;
    }
    m_file = std::make_unique<QSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_error = m_file->errorString();
        m_file.reset();
        return false;
    }
    return true;
}

void LineWriter::WriteLine(const QString& text)
{
    if (!m_file || !m_error.isEmpty())
        return;
    QByteArray line;
    // A first line that starts with a byte order mark keeps it: readers take the
    // file's first mark for the encoding's, not the name's.
    if (m_empty && text.startsWith(QChar(0xFEFF)))
        line += "\xEF\xBB\xBF";
    m_empty = false;
    line += text.toUtf8();
    line += "\r\n";
    errno = 0;
    if (m_file->write(line) != line.size())
        fail(errno != 0 ? systemReason(errno) : m_file->errorString());
}

void LineWriter::fail(const QString& reason)
{
    if (m_error.isEmpty())
        m_error = reason;
}

bool LineWriter::CloseFile()
{
    if (!m_file)
        return m_error.isEmpty();
    std::unique_ptr<QSaveFile> file = std::move(m_file);
    // Every byte must reach the disk before the new file replaces the old one:
    // a short write, a failed flush or sync cancels the replacement.
    errno = 0;
    if (m_error.isEmpty() && !file->flush())
        fail(errno != 0 ? systemReason(errno) : file->errorString());
    if (m_error.isEmpty() && ::fsync(file->handle()) != 0)
        fail(systemReason(errno));
    if (!m_error.isEmpty()) {
        file->cancelWriting();
        return false;
    }
    if (!file->commit()) {
        fail(file->errorString());
        return false;
    }
    SyncFolderOf(m_path);
    return true;
}

QString WriteAllLines(const QString& path, const QStringList& lines)
{
    LineWriter writer;
    if (!writer.OpenForWriting(path))
        return writer.errorString();
    for (const QString& line : lines)
        writer.WriteLine(line);
    return writer.CloseFile() ? QString() : writer.errorString();
}
