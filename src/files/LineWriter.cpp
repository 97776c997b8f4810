// Writes a text file line by line and replaces the old file in one step.
#include "files/LineWriter.h"

#include <QSaveFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <unistd.h>

bool LineWriter::OpenForWriting(const QString& path)
{
    m_path = path;
    m_content.clear();
    m_error.clear();
    m_open = true;
    return true;
}

void LineWriter::WriteLine(const QString& text)
{
    // A first line that starts with a byte order mark keeps it: readers take the
    // file's first mark for the encoding's, not the name's.
    if (m_content.isEmpty() && text.startsWith(QChar(0xFEFF)))
        m_content += "\xEF\xBB\xBF";
    m_content += text.toUtf8();
    m_content += "\r\n";
}

bool LineWriter::CloseFile()
{
    if (!m_open)
        return m_error.isEmpty();
    m_open = false;

    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    // Every byte must reach the disk before the new file replaces the old one:
    // a short write, a failed flush or sync cancels the replacement.
    errno = 0;
    const qint64 written = file.write(m_content);
    bool complete = written == m_content.size() && file.flush();
    if (!complete && errno != 0)
        m_error = QString::fromLocal8Bit(std::strerror(errno));
    if (complete && ::fsync(file.handle()) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        complete = false;
    }
    if (!complete) {
        if (m_error.isEmpty())
            m_error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    m_content.clear();
    return true;
}

QString WriteAllLines(const QString& path, const QStringList& lines)
{
    LineWriter writer;
    writer.OpenForWriting(path);
    for (const QString& line : lines)
        writer.WriteLine(line);
    return writer.CloseFile() ? QString() : writer.errorString();
}
