// What changed in the show, in a few words.
#include "feed/SpokenChange.h"

#include "files/NumberText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString askedName(const ShowSnapshot& now)
{
    return now.askedPlayer.isEmpty() ? QCoreApplication::translate("SpokenChange", "No name") : now.askedPlayer;
}

// The value the next correct answer reaches: where the marker points.
int playedFor(const ShowSnapshot& now)
{
    // Clamped to the last entry: chainLevel 3 plays for level 4's value, while at level 9 it keeps
    // naming level 9's value.
    const int next = std::min(now.chainLevel + 1, int(now.chainValues.size()) - 1);
    return now.chainValues[next];
}

QString turnInWords(const ShowSnapshot& now)
{
    return QCoreApplication::translate("SpokenChange", "%1. £%2. Bank £%3.")
        .arg(askedName(now)).arg(playedFor(now)).arg(FloatText(now.roundBank));
}

QString nextTurnInWords(const ShowSnapshot& now)
{
    return QCoreApplication::translate("SpokenChange", "%1 for £%2.").arg(askedName(now)).arg(playedFor(now));
}

QString bankInWords(const ShowSnapshot& now)
{
    return QCoreApplication::translate("SpokenChange", "Bank £%1.").arg(FloatText(now.roundBank));
}

QString secondsInWords(int seconds)
{
    // One second gets its own wording; other counts use the translation's plural forms through %n.
    return seconds == 1 ? QCoreApplication::translate("SpokenChange", "1 second.") : QCoreApplication::translate("SpokenChange", "%n seconds.", nullptr, seconds);
}

// "Correct", "Wrong" and "Bank" as they are said.
QString judgementWord(const QString& judgement)
{
    if (judgement == QLatin1String("Correct"))
        return QCoreApplication::translate("SpokenChange", "Correct");
    if (judgement == QLatin1String("Wrong"))
        return QCoreApplication::translate("SpokenChange", "Wrong");
    if (judgement == QLatin1String("Bank"))
        return QCoreApplication::translate("SpokenChange", "Bank");
    // Any other judgement text is spoken as it stands.
    return judgement;
}

} // namespace

bool IsSpokenSecond(int seconds)
{
    // Spoken at 60, 30 and 10 seconds, and at each of the last five.
    return seconds == 60 || seconds == 30 || seconds == 10 || (seconds >= 1 && seconds <= 5);
}

bool IsLastSecondsMark(const ShowSnapshot& before, const ShowSnapshot& now)
{
    // Only a change of the clock to 1 to 5 seconds while both snapshots are in a running round can
    // be a mark.
    if (now.phase != ShowPhase::Running || before.phase != ShowPhase::Running || now.timeLeft < 1
        || now.timeLeft > 5 || now.timeLeft == before.timeLeft)
        return false;
    // The earlier snapshot with the new clock and board must equal the new one, so that nothing
    // but the clock changed.
    ShowSnapshot clockOnly = before;
    clockOnly.timeLeft = now.timeLeft;
    clockOnly.board = now.board;
    return clockOnly == now;
}

double SecondsToSay(const QString& words)
{
    // A word is a run of word characters or the signs £, $ and %; each of . , ; : ! ? counts as a
    // stop.
    static const QRegularExpression kWord(QStringLiteral("[\\w£$%]+"));
    static const QRegularExpression kStop(QStringLiteral("[.,;:!?]"));
    constexpr double kWordsPerSecond = 175.0 / 60.0;
    constexpr double kStopSeconds = 0.15;
    // "notification." before the words.
    const auto count = [](const QRegularExpression& pattern, const QString& text) {
        double found = 0;
        for (QRegularExpressionMatchIterator match = pattern.globalMatch(text); match.hasNext(); match.next())
            ++found;
        return found;
    };
    // One word and one stop are added for the prefix; "Bank £20." has 2 words and 1 stop, so 3 /
    // (175/60) + 2 × 0.15 is about 1.33 seconds.
    return (1.0 + count(kWord, words)) / kWordsPerSecond + (1.0 + count(kStop, words)) * kStopSeconds;
}

QString JudgementSpoken(const ShowSnapshot& before, const ShowSnapshot& now)
{
    const JudgementNews& news = now.judged;
    // Said only when the judgement number has moved on and a judgement is named; an unchanged
    // number means nothing new was judged.
    if (news.number == before.judged.number || news.judgement.isEmpty())
        return QString();
    const QString player = news.player.isEmpty() ? QCoreApplication::translate("SpokenChange", "no name") : news.player;
    switch (news.way) {
    case JudgementWay::Undone:
        return QCoreApplication::translate("SpokenChange", "Undo %1 for %2.").arg(judgementWord(news.judgement), player);
    case JudgementWay::Redone:
        return QCoreApplication::translate("SpokenChange", "Redo %1 for %2.").arg(judgementWord(news.judgement), player);
    case JudgementWay::Made:
        break;
    }
    // A bank is spoken as the rise in the round's bank, never below zero.
    if (news.judgement == QLatin1String("Bank"))
        return QCoreApplication::translate("SpokenChange", "Banked £%1, %2.")
            .arg(FloatText(std::max(0.0f, now.roundBank - before.roundBank)), player);
    return QCoreApplication::translate("SpokenChange", "%1, %2.").arg(judgementWord(news.judgement), player);
}

QString SpokenChange(const ShowSnapshot& before, const ShowSnapshot& now)
{
    const QString judged = JudgementSpoken(before, now);
    // An empty judgement gives an empty list, so the spoken words then follow only the other
    // changes.
    return SpokenChange(before, now, judged.isEmpty() ? QStringList() : QStringList{judged});
}

QString SpokenChange(const ShowSnapshot& before, const ShowSnapshot& now, const QStringList& judged)
{
    // Nothing is said outside a running round, the verdict and farewell included.
    if (now.phase != ShowPhase::Running)
        return QString();
    QStringList words;
    // A round that has just started gets the whole turn and the full time left, and nothing else.
    if (before.phase != ShowPhase::Running) {
        words.append(turnInWords(now));
        words.append(secondsInWords(now.timeLeft));
        return words.join(u' ');
    }
    // After a judgement the new turn is said, and the bank only if it changed.
    if (!judged.isEmpty()) {
        words = judged;
        words.append(nextTurnInWords(now));
        if (now.roundBank != before.roundBank)
            words.append(bankInWords(now));
    } else if (now.askedPlayer != before.askedPlayer || now.chainLevel != before.chainLevel
               || now.roundBank != before.roundBank || now.players != before.players) {
        // Without a judgement the turn is repeated only if the player, the chain, the bank or any
        // player's figures changed.
        words.append(turnInWords(now));
    }
    // Pausing and resuming are said whichever branch ran above.
    if (now.clockPaused != before.clockPaused)
        words.append(now.clockPaused ? QCoreApplication::translate("SpokenChange", "Clock paused.") : QCoreApplication::translate("SpokenChange", "Clock running."));
    // The clock is spoken only when it moved to one of the spoken seconds.
    if (now.timeLeft != before.timeLeft && IsSpokenSecond(now.timeLeft))
        words.append(secondsInWords(now.timeLeft));
    return words.join(u' ');
}
