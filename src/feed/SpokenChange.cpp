// What changed in the show, in a few words.
#include "feed/SpokenChange.h"

#include "files/NumberText.h"

#include <QStringList>
#include <QCoreApplication>

namespace {

QString turnInWords(const ShowSnapshot& now)
{
    const QString name = now.askedPlayer.isEmpty() ? QCoreApplication::translate("SpokenChange", "No name") : now.askedPlayer;
    // The value the next correct answer reaches: where the marker points.
    const int next = std::min(now.chainLevel + 1, int(now.chainValues.size()) - 1);
    return QCoreApplication::translate("SpokenChange", "%1. £%2. Bank £%3.")
        .arg(name)
        .arg(now.chainValues[next])
        .arg(FloatText(now.roundBank));
}

QString secondsInWords(int seconds)
{
    return seconds == 1 ? QCoreApplication::translate("SpokenChange", "1 second.") : QCoreApplication::translate("SpokenChange", "%n seconds.", nullptr, seconds);
}

} // namespace

bool IsSpokenSecond(int seconds)
{
    return seconds == 60 || seconds == 30 || seconds == 10 || (seconds >= 1 && seconds <= 5);
}

QString SpokenChange(const ShowSnapshot& before, const ShowSnapshot& now)
{
    if (now.phase != ShowPhase::Running)
        return QString();
    QStringList words;
    if (before.phase != ShowPhase::Running) {
        words.append(turnInWords(now));
        words.append(secondsInWords(now.timeLeft));
        return words.join(u' ');
    }
    if (now.askedPlayer != before.askedPlayer || now.chainLevel != before.chainLevel
        || now.roundBank != before.roundBank || now.players != before.players)
        words.append(turnInWords(now));
    if (now.clockPaused != before.clockPaused)
        words.append(now.clockPaused ? QCoreApplication::translate("SpokenChange", "Clock paused.") : QCoreApplication::translate("SpokenChange", "Clock running."));
    if (now.timeLeft != before.timeLeft && IsSpokenSecond(now.timeLeft))
        words.append(secondsInWords(now.timeLeft));
    return words.join(u' ');
}
