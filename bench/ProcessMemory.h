// Anonymous memory of the process (its heap and images), in KiB; 0 where it
// cannot be read. On an X server a window's image lies in memory shared with
// the server instead.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

inline long AnonymousKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toLong();
    return 0;
}
