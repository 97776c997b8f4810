// The two rosters that the crash test alternates.
#include "support/CrashRosters.h"

QStringList CrashRosterA()
{
    QStringList names;
    // Name i is "Contestant i " plus 200 + i copies of the letter 'a' + i % 26, so name 1 ends in
    // 201 letters 'b' and name 20 ends in 220 letters 'u'.
    for (int i = 1; i <= 20; ++i)
        names.append(QStringLiteral("Contestant %1 %2").arg(i).arg(QString(200 + i, QChar(u'a' + i % 26))));
    return names;
}

QStringList CrashRosterB()
{
    return {QStringLiteral("Dee"), QStringLiteral("Raj"), QStringLiteral("Lou"), QStringLiteral("Zoë"),
            QStringLiteral("Kim"), QStringLiteral("Sam"), QStringLiteral("Lee")};
}

QStringList CrashRosterNineteen()
{
    QStringList names;
    // The names differ only in their number, from 1 to 19.
    for (int i = 1; i <= 19; ++i)
        names.append(QStringLiteral("Åsa Čermák %1 €").arg(i));
    return names;
}
