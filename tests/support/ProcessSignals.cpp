// What a running process has set up.
#include "support/ProcessSignals.h"

#include <QFile>

#include <csignal>

bool CatchesTerminate(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // The file reports no size, so it is read whole rather than up to its end.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            bool read = false;
            const quint64 caught = line.mid(7).trimmed().toULongLong(&read, 16);
            return read && (caught & (quint64(1) << (SIGTERM - 1)));
        }
    }
    return false;
}
