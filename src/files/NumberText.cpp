// Numbers read from and written as text.
#include "files/NumberText.h"

#include <cmath>
#include <limits>
#include <cstdlib>
#include <locale.h>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the number that starts at `from`: sign, digits, point, digits and
// exponent. Zero when no digit of a mantissa is found.
qsizetype numberLength(const QString& text, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - from;
}

double parseNumber(const QString& text, qsizetype from, qsizetype length)
{
    // Decimal point "." whatever the user's locale; overflow gives infinity and
    // underflow zero, as strtod does.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray digits = text.mid(from, length).toLatin1();
    return strtod_l(digits.constData(), nullptr, cLocale);
}

QString shortForm(double value, int digits)
{
    if (value == 0.0)
        return QStringLiteral("0"); // never "-0"
    // A whole number of at most `digits` digits reads the same in the general
    // form; it is written directly, which is several times faster.
    if (std::abs(value) < std::pow(10.0, digits) && std::trunc(value) == value)
        return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'g', digits);
    text.replace(u'e', u'E'); // 1.234568E+07
    return text;
}

} // namespace

double ToNumber(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype length = numberLength(text, start);
    return length == 0 ? 0.0 : parseNumber(text, start, length);
}

bool IsNumber(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype length = numberLength(text, start);
    if (length == 0)
        return false;
    for (qsizetype i = start + length; i < text.size(); ++i)
        if (!isBlank(text[i]))
            return false;
    return true;
}

qint16 RoundToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = std::nearbyint(value); // ties to even
    if (rounded <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (rounded >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(rounded);
}

QString FloatText(float value)
{
    return shortForm(static_cast<double>(value), 7);
}

QString DoubleText(double value)
{
    return shortForm(value, 15);
}
