// A listening socket that lets in a bounded number of connections: past the
// bound a new one is closed at once. Each connection let in reads into a
// bounded buffer (a client that sends without end is held back by TCP, not
// kept in memory), has a bounded kernel send buffer and a bounded queue of
// what waits to be sent (GatedSocket), and may be given a time after which it
// is cut off unless it has become one worth keeping (a page's updates).
// Nothing here waits: it all runs on the event loop.
#pragma once

#include "web/GatedSocket.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

struct GateBounds {
    int connections = 200;          // open at once
    qint64 readBuffer = 32 * 1024;  // bytes read ahead from one connection
    int sendBuffer = 64 * 1024;     // the kernel's send buffer for one connection
    qint64 queue = 256 * 1024;      // bytes waiting to be sent to one connection
    int framesPerSecond = 0;        // WebSocket frames one connection may send; 0: not counted
    int patienceMs = 0;             // 0: no limit
};

class ConnectionGate : public QTcpServer {
    Q_OBJECT
public:
    explicit ConnectionGate(const GateBounds& bounds, QObject* parent = nullptr);

    // Which connections outlive the patience; none unless set.
    void setKeep(std::function<bool(const QTcpSocket&)> keep) { m_keep = std::move(keep); }

    const GateBounds& bounds() const { return m_bounds; }
    // Connections open now, and connections closed at once for the bound.
    int openConnections();
    int turnedAway() const { return m_turnedAway; }
    // Connections cut off for what waited to be sent to them, or for the
    // frames they sent.
    int cutForQueue() const { return m_cutForQueue; }
    int cutForFrames() const { return m_cutForFrames; }
    // The open connection from that address and port; null for none.
    GatedSocket* connectionFrom(const QHostAddress& address, quint16 port);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void forgetClosed();

    GateBounds m_bounds;
    std::function<bool(const QTcpSocket&)> m_keep;
    QList<QPointer<GatedSocket>> m_open;
    quint64 m_arrivals = 0;
    int m_turnedAway = 0;
    int m_cutForQueue = 0;
    int m_cutForFrames = 0;
};
