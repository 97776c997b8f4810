// Fuzz target: the field reader on arbitrary bytes. It must always finish, never
// let a field span lines, and read every line the same whether alone or in a file.
#include "FuzzCheck.h"

#include "files/FieldReader.h"

#include <QBuffer>
#include <QStringList>

#include <cstdint>

namespace {

QStringList fieldsOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    FieldReader reader;
    FUZZ_CHECK(reader.OpenForReading(&buffer));
    QStringList fields;
    // Every field but an empty last one uses up at least one byte.
    const qsizetype most = bytes.size() + 1;
    while (!reader.AtEnd()) {
        FUZZ_CHECK(fields.size() <= most);
        fields.append(reader.ReadField());
    }
    reader.CloseFile();
    return fields;
}

// The bytes cut into lines, each keeping its own line end (CR LF, CR or LF).
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            lines.append(bytes.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < bytes.size())
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList whole = fieldsOf(input);
    for (const QString& field : whole)
        FUZZ_CHECK(!field.contains(u'\r') && !field.contains(u'\n'));

    // A byte order mark counts only at the very start of the file, so a later
    // line that begins with one reads differently alone.
    QStringList byLine;
    bool laterMark = false;
    const QList<QByteArray> lines = linesOf(input);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        laterMark = laterMark || (i > 0 && lines[i].startsWith("\xEF\xBB\xBF"));
        byLine += fieldsOf(lines[i]);
    }
    if (!laterMark)
        FUZZ_CHECK(byLine == whole);
    return 0;
}
