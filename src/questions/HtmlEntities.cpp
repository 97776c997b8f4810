// Character references of exported trivia turned into characters.
#include "questions/HtmlEntities.h"

#include <QHash>

namespace {

// The named references such exports use: markup, quotation marks and dashes,
// and the accented letters of European languages.
const QHash<QString, char32_t>& namedEntities()
{
    // Built once, on the first call; lookups are case-sensitive, so "Pi" and "pi" give different
    // letters.
    static const QHash<QString, char32_t> names = {
        {QStringLiteral("quot"), 0x22},    {QStringLiteral("amp"), 0x26},     {QStringLiteral("apos"), 0x27},
        {QStringLiteral("lt"), 0x3C},      {QStringLiteral("gt"), 0x3E},      {QStringLiteral("nbsp"), 0xA0},
        {QStringLiteral("iexcl"), 0xA1},   {QStringLiteral("pound"), 0xA3},   {QStringLiteral("euro"), 0x20AC},
        {QStringLiteral("copy"), 0xA9},    {QStringLiteral("reg"), 0xAE},     {QStringLiteral("deg"), 0xB0},
        {QStringLiteral("plusmn"), 0xB1},  {QStringLiteral("sup2"), 0xB2},    {QStringLiteral("sup3"), 0xB3},
        {QStringLiteral("micro"), 0xB5},   {QStringLiteral("middot"), 0xB7},  {QStringLiteral("frac12"), 0xBD},
        {QStringLiteral("frac14"), 0xBC},  {QStringLiteral("frac34"), 0xBE},  {QStringLiteral("iquest"), 0xBF},
        {QStringLiteral("times"), 0xD7},   {QStringLiteral("divide"), 0xF7},  {QStringLiteral("szlig"), 0xDF},
        {QStringLiteral("laquo"), 0xAB},   {QStringLiteral("raquo"), 0xBB},   {QStringLiteral("shy"), 0xAD},
        {QStringLiteral("lsquo"), 0x2018}, {QStringLiteral("rsquo"), 0x2019}, {QStringLiteral("ldquo"), 0x201C},
        {QStringLiteral("rdquo"), 0x201D}, {QStringLiteral("sbquo"), 0x201A}, {QStringLiteral("bdquo"), 0x201E},
        {QStringLiteral("ndash"), 0x2013}, {QStringLiteral("mdash"), 0x2014}, {QStringLiteral("hellip"), 0x2026},
        {QStringLiteral("prime"), 0x2032}, {QStringLiteral("Prime"), 0x2033}, {QStringLiteral("trade"), 0x2122},
        {QStringLiteral("pi"), 0x3C0},     {QStringLiteral("Pi"), 0x3A0},     {QStringLiteral("oelig"), 0x153},
        {QStringLiteral("OElig"), 0x152},  {QStringLiteral("aelig"), 0xE6},   {QStringLiteral("AElig"), 0xC6},
        {QStringLiteral("oslash"), 0xF8},  {QStringLiteral("Oslash"), 0xD8},  {QStringLiteral("aring"), 0xE5},
        {QStringLiteral("Aring"), 0xC5},   {QStringLiteral("ccedil"), 0xE7},  {QStringLiteral("Ccedil"), 0xC7},
        {QStringLiteral("eth"), 0xF0},     {QStringLiteral("thorn"), 0xFE},   {QStringLiteral("scaron"), 0x161},
        {QStringLiteral("Scaron"), 0x160},
    };
    return names;
}

// The letters that take an accent, with the code points of their accented forms.
struct AccentRow {
    const char* accent;
    const char* letters;
    // codes[k] is the accented form of letters[k]; rows with fewer than twelve letters leave their
    // last codes zero.
    char32_t codes[12];
};

// A name such as "eacute" splits into the letter "e" and the accent "acute"; "e" sits at index 7
// of "AEIOUYaeiouy", so the result is codes[7], 0xE9, and zero means no such letter.
char32_t accentedLetter(const QString& name)
{
    // grave, acute, circumflex, tilde and diaeresis over the vowels (and n, y).
    static const AccentRow rows[] = {
        {"grave", "AEIOUaeiou", {0xC0, 0xC8, 0xCC, 0xD2, 0xD9, 0xE0, 0xE8, 0xEC, 0xF2, 0xF9}},
        {"acute", "AEIOUYaeiouy", {0xC1, 0xC9, 0xCD, 0xD3, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xF3, 0xFA, 0xFD}},
        {"circ", "AEIOUaeiou", {0xC2, 0xCA, 0xCE, 0xD4, 0xDB, 0xE2, 0xEA, 0xEE, 0xF4, 0xFB}},
        {"tilde", "ANOano", {0xC3, 0xD1, 0xD5, 0xE3, 0xF1, 0xF5}},
        {"uml", "AEIOUaeiouy", {0xC4, 0xCB, 0xCF, 0xD6, 0xDC, 0xE4, 0xEB, 0xEF, 0xF6, 0xFC, 0xFF}},
    };
    // The shortest accent name, "uml", plus one letter makes four characters, so anything shorter
    // cannot match any row.
    if (name.size() < 4)
        return 0;
    const QChar letter = name[0];
    const QString accent = name.mid(1);
    for (const AccentRow& row : rows) {
        if (accent != QLatin1String(row.accent))
            continue;
        const QString letters = QLatin1String(row.letters);
        const qsizetype at = letters.indexOf(letter);
        // Accent names differ, so the first matching row decides; a letter missing from it, such
        // as "b" in "bgrave", gives 0.
        return at < 0 ? 0 : row.codes[at];
    }
    return 0;
}

// `body` is the text between '&' and ';': "#233" is read as decimal and "#xE9" as hex, both giving
// 0xE9; zero, values past 0x10FFFF and surrogate halves give 0, which the caller takes as no
// reference, and names are tried before accented letters.
char32_t referenceCode(const QString& body)
{
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        // "#" or "#x" alone leaves no digits, so toUInt fails and the body is rejected.
        const uint code = hex ? body.mid(2).toUInt(&ok, 16) : body.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        return code;
    }
    const auto named = namedEntities().constFind(body);
    return named != namedEntities().constEnd() ? *named : accentedLetter(body);
}

} // namespace

QString DecodeHtmlEntities(const QString& text)
{
    // Text with no '&' is returned as it stands, with no copy made character by character.
    if (!text.contains(u'&'))
        return text;
    QString decoded;
    decoded.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] != u'&') {
            decoded += text[i++];
            continue;
        }
        const qsizetype end = text.indexOf(u';', i + 1);
        // The body must hold 1 to 11 characters: for "&eacute;" at i = 0, end is 7 and the body
        // "eacute" is 6 long, while "&;" or no ';' at all (end is -1) gives 0.
        const char32_t code = end > i + 1 && end - i <= 12 ? referenceCode(text.mid(i + 1, end - i - 1)) : 0;
        if (code == 0) {
            // An unknown or malformed reference keeps its '&' as written and scanning resumes just
            // after it, so "&bogus;" and "&amp" with no ';' after it stay unchanged.
            decoded += text[i++];
            continue;
        }
        // A code point above 0xFFFF becomes a surrogate pair, so one reference can yield two
        // QChars.
        decoded += QString::fromUcs4(&code, 1);
        i = end + 1;
    }
    return decoded;
}
