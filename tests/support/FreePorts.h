// Two free ports in a row on the loopback address, for a scoreboard served by
// a test: its pages on the first, their updates on the second.
#pragma once

#include <QHostAddress>
#include <QTcpServer>

inline quint16 FreePortPair()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        QTcpServer first;
        if (!first.listen(QHostAddress::LocalHost, 0) || first.serverPort() >= 65535)
            continue;
        QTcpServer second;
        if (second.listen(QHostAddress::LocalHost, first.serverPort() + 1))
            return first.serverPort();
    }
    return 0;
}
