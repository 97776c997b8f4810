// How the room reads money and time.
#include "feed/AudienceText.h"

#include <cmath>
#include <limits>

qint64 WholePounds(double pounds)
{
    if (std::isnan(pounds))
        return 0;
    // Inside the 64-bit range, with room to spare for the rounding.
    constexpr double kEdge = 9.2e18;
    if (pounds >= kEdge)
        return std::numeric_limits<qint64>::max();
    if (pounds <= -kEdge)
        return std::numeric_limits<qint64>::min();
    return qint64(std::llround(pounds));
}

QString PoundsText(qint64 pounds)
{
    // Worked on the unsigned magnitude, so that the lowest value has one too.
    const bool below = pounds < 0;
    quint64 magnitude = below ? quint64(0) - quint64(pounds) : quint64(pounds);
    const QString digits = QString::number(magnitude);
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 2);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u',';
        grouped += digits[i];
    }
    return (below ? QStringLiteral("-£") : QStringLiteral("£")) + grouped;
}

QString ClockText(int seconds)
{
    const int shown = std::max(seconds, 0);
    return QStringLiteral("%1:%2").arg(shown / 60).arg(shown % 60, 2, 10, QLatin1Char('0'));
}
