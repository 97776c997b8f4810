// Reads a text file field by field.
#include "files/FieldReader.h"

#include "files/LegacyText.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr qsizetype kChunk = 64 * 1024;
} // namespace

bool FieldReader::OpenForReading(const QString& path)
{
    CloseFile();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = m_file.errorString();
        return false;
    }
    return OpenForReading(&m_file);
}

bool FieldReader::OpenForReading(QIODevice* device)
{
    m_device = device;
    m_error.clear();
    // A UTF-8 byte order mark at the start of the file is not part of a name.
    if (fill() && m_buffer.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    return true;
}

bool FieldReader::AtEnd()
{
    return peekByte() < 0;
}

QString FieldReader::ReadField()
{
    while (peekByte() == ' ')
        takeByte();

    QByteArray field;
    if (peekByte() == '"') {
        takeByte();
        scanUntil("\"\r\n", &field);
        if (peekByte() == '"')
            takeByte();
        // Anything between the closing quote and the delimiter is dropped.
        scanUntil(",\r\n", nullptr);
    } else {
        scanUntil(",\r\n", &field);
    }

    const int delimiter = takeByte();
    if (delimiter == '\r' && peekByte() == '\n')
        takeByte();
    return DecodeNameBytes(field);
}

void FieldReader::scanUntil(const char (&stops)[4], QByteArray* kept)
{
    while (m_pos < m_buffer.size() || fill()) {
        const char* begin = m_buffer.constData() + m_pos;
        const char* end = m_buffer.constData() + m_buffer.size();
        // The nearest of the three stop bytes, each found with a fast scan.
        const char* stop = end;
        for (const char wanted : {stops[0], stops[1], stops[2]}) {
            const void* found = std::memchr(begin, wanted, size_t(stop - begin));
            if (found)
                stop = static_cast<const char*>(found);
        }
        if (kept && kept->size() < kMaxFieldBytes)
            kept->append(begin, std::min<qsizetype>(stop - begin, kMaxFieldBytes - kept->size()));
        m_pos += stop - begin;
        if (stop != end)
            return;
    }
}

void FieldReader::CloseFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_device = nullptr;
    m_buffer.clear();
    m_pos = 0;
}

int FieldReader::peekByte()
{
    if (m_pos >= m_buffer.size() && !fill())
        return -1;
    return static_cast<unsigned char>(m_buffer.at(m_pos));
}

int FieldReader::takeByte()
{
    const int byte = peekByte();
    if (byte >= 0)
        ++m_pos;
    return byte;
}

bool FieldReader::fill()
{
    if (!m_device || !m_device->isOpen())
        return false;
    // Small files are read in one go without a full-sized chunk.
    const qint64 available = m_device->bytesAvailable();
    m_buffer = m_device->read(available > 0 ? std::min<qint64>(available, kChunk) : kChunk);
    m_pos = 0;
    if (m_buffer.isEmpty() && m_device == &m_file && m_file.error() != QFileDevice::NoError
        && m_error.isEmpty())
        m_error = m_file.errorString();
    return !m_buffer.isEmpty();
}

std::optional<QStringList> ReadFirstFields(const QString& path, qsizetype most, QString* error)
{
    FieldReader reader;
    if (!reader.OpenForReading(path)) {
        *error = reader.errorString();
        return std::nullopt;
    }
    QStringList fields;
    while (fields.size() < most && !reader.AtEnd())
        fields.append(reader.ReadField());
    *error = reader.errorString();
    reader.CloseFile();
    if (!error->isEmpty())
        return std::nullopt;
    return fields;
}
