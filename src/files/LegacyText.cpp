// Turning the bytes of a name read from a file into text.
#include "files/LegacyText.h"

#include <QStringDecoder>

#include <optional>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F. The five bytes that
// Windows-1252 leaves undefined keep their C1 control code.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = (code >= 0x80 && code < 0xA0) ? QChar(kHighControls[code - 0x80]) : QChar(code);
    }
    return text;
}

std::optional<QString> fromUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// Where the last character begins when it is incomplete (a lead byte with too
// few continuation bytes behind it); the whole length otherwise.
qsizetype completeLength(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= 4 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: the lead lies further back
        const qsizetype needed = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

} // namespace

QString DecodeNameBytes(QByteArrayView bytes, bool cutShort)
{
    if (std::optional<QString> text = fromUtf8(bytes))
        return *text;
    if (cutShort) {
        if (std::optional<QString> text = fromUtf8(bytes.first(completeLength(bytes))))
            return *text;
    }
    return fromWindows1252(bytes);
}
