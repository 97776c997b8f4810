// What the roster editors share.
#include "roster/RosterNames.h"

#include "screen/MessageSeam.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include <QCoreApplication>

QString TypedName(const QString& answer)
{
    QString name = answer;
    // Each unwanted character becomes one space, so the length is kept: "Ann\r\nLee" becomes "Ann
    // Lee".
    for (QChar& c : name) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
            || c == QChar::ObjectReplacementCharacter)
            c = u' ';
    }
    return name;
}

void SayRosterIsFull(ShowContext& ctx)
{
    ctx.messages.ShowMessage(QCoreApplication::translate("SetPlayers", "The Maximum Number of Players is 20"),
                             QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
}

void LeaveRoundEnd(ShowContext& ctx)
{
    // A running round keeps its phase and announcement untouched.
    if (ctx.progress.phase == ShowPhase::Running)
        return;
    ctx.progress.phase = ShowPhase::BetweenRounds;
    // Resetting to the default drops the verdict or farewell that was standing.
    ctx.progress.announcement = {};
}
