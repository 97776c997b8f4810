// Reads a text file field by field.
#include "files/FieldReader.h"

#include "files/FileProbe.h"
#include "files/LegacyText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>

namespace {
// One read from the device asks for at most this many bytes, so the buffer never holds more than
// 64 KiB of the file at a time.
constexpr qsizetype kChunk = 64 * 1024;

QString openFailure(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

// Whatever was open before is closed first, so one reader can be used again; on failure
// errorString() holds the reason and notOrdinary() tells whether the kind of file was the cause.
bool FieldReader::OpenForReading(const QString& path)
{
    CloseFile();
    m_error.clear();
    // Looked at before opening: opening some devices acts on them, and opening a
    // named pipe waits for a writer.
    m_notOrdinary = false;
    // KindOf follows links, so a link to a folder or a pipe is refused here too; Missing and
    // Unreachable give no reason and go on to open(), whose errno then gives it.
    const QString refused = NotOrdinaryReason(KindOf(path));
    if (!refused.isEmpty()) {
        m_error = refused;
        m_notOrdinary = true;
        return false;
    }
    // Without waiting, and looked at again once open, should something else have
    // taken the file's place in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        m_error = openFailure(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        m_error = openFailure(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        m_error = NotOrdinaryReason(KindOfMode(status.st_mode));
        m_notOrdinary = true;
        ::close(fd);
        return false;
    }
    // AutoCloseHandle hands the descriptor to m_file, which closes it in CloseFile(); only when
    // this open fails is it closed here.
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        m_error = m_file.errorString();
        ::close(fd);
        return false;
    }
    return OpenForReading(&m_file);
}

// Resets the reading state but neither opens nor closes the device: CloseFile() closes it only
// when it is m_file. Always true; an empty device reads as at its end at once.
bool FieldReader::OpenForReading(QIODevice* device)
{
    m_device = device;
    m_buffer.clear();
    m_pos = 0;
    m_readBytes = 0;
    m_sawNul = false;
    m_error.clear();
    // A UTF-8 byte order mark at the start of the file is not part of a name.
    if (fill() && m_buffer.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
    return true;
}

// It may read the next chunk to find out; it is also true once kMaxReadBytes are spent.
bool FieldReader::AtEnd()
{
    return peekByte() < 0;
}

// Example: from `  "Lee, Jo" x,Raj` followed by CR LF, the blanks are skipped, the quotes taken,
// `Lee, Jo` kept, ` x` dropped and the comma taken, giving "Lee, Jo"; the next call gives "Raj"
// and takes CR LF as one line end.
QString FieldReader::ReadField()
{
    while (peekByte() == ' ')
        takeByte();

    QByteArray field;
    m_fieldCut = false;
    if (peekByte() == '"') {
        takeByte();
        // A quoted field also stops at a line break, so a quote never closed ends with its line
        // instead of taking in the rest of the file.
        scanUntil("\"\r\n", &field);
        if (peekByte() == '"')
            takeByte();
        // Anything between the closing quote and the delimiter is dropped.
        scanUntil(",\r\n", nullptr);
    } else {
        scanUntil(",\r\n", &field);
    }

    // The delimiter is a comma, CR, LF, or -1 at the end; taking the LF of a CR LF here keeps an
    // empty field from appearing between the two.
    const int delimiter = takeByte();
    if (delimiter == '\r' && peekByte() == '\n')
        takeByte();
    return DecodeNameBytes(field, m_fieldCut);
}

// Works a buffer at a time: when no stop byte is in it, all of it is passed and the next chunk is
// filled, so a field may run across chunks. Four chars because a three-letter literal carries its
// NUL; only the first three are looked for.
void FieldReader::scanUntil(const char (&stops)[4], QByteArray* kept)
{
    while (m_pos < m_buffer.size() || fill()) {
        const char* begin = m_buffer.constData() + m_pos;
        const char* end = m_buffer.constData() + m_buffer.size();
        // The nearest of the three stop bytes, each found with a fast scan.
        const char* stop = end;
        // Each search goes only as far as the nearest stop found so far, so later ones look
        // through less.
        for (const char wanted : {stops[0], stops[1], stops[2]}) {
            const void* found = std::memchr(begin, wanted, size_t(stop - begin));
            if (found)
                stop = static_cast<const char*>(found);
        }
        // Looked for in every stretch passed, kept or dropped, until the first NUL is seen.
        if (!m_sawNul && std::memchr(begin, '\0', size_t(stop - begin)))
            m_sawNul = true;
        if (kept) {
            // Example: with 1,048,570 bytes kept and 10 more before the stop, room is 6, so 6 are
            // kept and the field is marked cut; room never goes below zero.
            const qsizetype room = kMaxFieldBytes - kept->size();
            if (stop - begin > room)
                m_fieldCut = true;
            kept->append(begin, std::min<qsizetype>(stop - begin, room));
        }
        m_pos += stop - begin;
        if (stop != end)
            return;
    }
}

// A device the caller gave stays open. m_readBytes and m_sawNul stay as they are until the next
// open.
void FieldReader::CloseFile()
{
    if (m_file.isOpen())
        m_file.close();
    m_device = nullptr;
    m_buffer.clear();
    m_pos = 0;
}

// The byte comes as 0 to 255, so -1 can mark the end.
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

// Replaces the buffer with the next chunk and sets m_pos back to 0, which is why it is called only
// once the buffer is all passed. False at the end, on a read error, or once kMaxReadBytes are
// read, when the buffer is emptied so the file seems to end there.
bool FieldReader::fill()
{
    if (!m_device || !m_device->isOpen())
        return false;
    const qint64 budget = kMaxReadBytes - m_readBytes;
    if (budget <= 0) {
        m_buffer.clear();
        m_pos = 0;
        return false;
    }
    // Small files are read in one go without a full-sized chunk.
    const qint64 available = m_device->bytesAvailable();
    // Example: a 500-byte file is read as 500 bytes; a device that reports nothing available is
    // asked for a full chunk; with 10 bytes of budget left, 10 are asked for.
    const qint64 wanted = available > 0 ? std::min<qint64>(available, kChunk) : kChunk;
    m_buffer = m_device->read(std::min(wanted, budget));
    m_pos = 0;
    m_readBytes += m_buffer.size();
    // Only m_file's errors are kept, and only the first; an empty read with no error is the file's
    // end.
    if (m_buffer.isEmpty() && m_device == &m_file && m_file.error() != QFileDevice::NoError
        && m_error.isEmpty())
        m_error = m_file.errorString();
    return !m_buffer.isEmpty();
}

// `error` is always written, and is empty on success. Reading stops after `most` fields, so a NUL
// beyond them is never seen.
std::optional<QStringList> ReadFirstFields(const QString& path, qsizetype most, QString* error,
                                           ReadFailure* failure)
{
    FieldReader reader;
    ReadFailure failed = ReadFailure::None;
    QStringList fields;
    if (!reader.OpenForReading(path)) {
        *error = reader.errorString();
        failed = reader.notOrdinary() ? ReadFailure::NotAList : ReadFailure::Unreadable;
    } else {
        while (fields.size() < most && !reader.AtEnd())
            fields.append(reader.ReadField());
        *error = reader.errorString();
        // A read error ranks above a NUL: a file with both is Unreadable.
        if (!error->isEmpty()) {
            failed = ReadFailure::Unreadable;
        } else if (reader.sawNul()) {
            *error = QCoreApplication::translate("FieldReader", "It holds NUL bytes, so it is not a list of names.");
            failed = ReadFailure::NotAList;
        }
        reader.CloseFile();
    }
    if (failure)
        *failure = failed;
    if (failed != ReadFailure::None)
        return std::nullopt;
    return fields;
}
