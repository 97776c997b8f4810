// Fuzz target: reading numbers from text, rounding to a 16-bit count, and the
// short number forms, checked against each other.
#include "FuzzCheck.h"

#include "files/NumberText.h"

#include <QString>

#include <cmath>
#include <cstdint>

namespace {

int significantDigits(const QString& text)
{
    QString mantissa = text.section(u'E', 0, 0);
    mantissa.remove(u'-').remove(u'.');
    while (mantissa.startsWith(u'0'))
        mantissa.remove(0, 1);
    return int(mantissa.size());
}

void checkShortForm(const QString& text, double value, double tolerance, int digits)
{
    FUZZ_CHECK(!text.isEmpty() && text[0] != u' ');
    FUZZ_CHECK(IsNumber(text));
    FUZZ_CHECK(significantDigits(text) <= digits);
    const double back = ToNumber(text);
    FUZZ_CHECK(std::fabs(back - value) <= tolerance * std::fabs(value));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double value = ToNumber(text);
    FUZZ_CHECK(!std::isnan(value));

    if (IsNumber(text)) {
        // The whole text is the number: the leading number is all of it.
        QString inner = text;
        while (!inner.isEmpty() && (inner.back() == u' ' || inner.back() == u'\t'))
            inner.chop(1);
        FUZZ_CHECK(ToNumber(inner) == value);
    }

    const qint16 count = RoundToInt16(value);
    if (std::fabs(value) < 32767) {
        FUZZ_CHECK(std::fabs(double(count) - value) <= 0.5);
        if (std::fabs(double(count) - value) == 0.5)
            FUZZ_CHECK(count % 2 == 0); // ties go to the even neighbour
    } else {
        FUZZ_CHECK(count == (value > 0 ? 32767 : -32768));
    }

    if (std::isfinite(value)) {
        checkShortForm(DoubleText(value), value, 1e-14, 15);
        const float single = float(value);
        if (std::isfinite(single))
            checkShortForm(FloatText(single), double(single), 1e-6, 7);
    }
    return 0;
}
