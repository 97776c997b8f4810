// Writes a text file line by line and replaces the old file in one step.
#include "files/LineWriter.h"

#include "files/FileProbe.h"
#include "files/FileReplacement.h"
#include "files/FolderSync.h"

#include <QStringList>

LineWriter::LineWriter() = default;

LineWriter::~LineWriter() = default;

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
    m_file = std::make_unique<FileReplacement>(path);
    if (!m_file->open()) {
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
    if (!m_file->write(line))
        fail(m_file->errorString());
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
    std::unique_ptr<FileReplacement> file = std::move(m_file);
    // Every byte must reach the disk before the new file replaces the old one:
    // a short write or a failed sync cancels the replacement.
    if (m_error.isEmpty() && !file->sync())
        fail(file->errorString());
    if (!m_error.isEmpty()) {
        file->cancel();
        return false;
    }
    if (!file->commit()) {
        fail(file->errorString());
        return false;
    }
    SyncFolderOf(file->target());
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
