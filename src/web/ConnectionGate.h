// A listening socket that lets in a bounded number of connections. Those kept
// as pages (the pages' updates) have a bound of their own; the others, which
// have not proven themselves (a request on its way, a handshake), have
// another, and so have those of one address (this computer's own aside).
// When the unproven are at their bound, a newcomer takes the place of the
// oldest unproven one of the address that holds the most, one already
// answered first: connections that say nothing and wait cannot keep the
// room's pages from loading or reconnecting. Each connection reads into a
// bounded buffer (a client that sends without end is held back by TCP, not
// kept in memory), has a bounded kernel send buffer and a bounded queue of
// what waits to be sent (GatedSocket), and may be given a time after which
// it is cut off unless it has become one worth keeping. Nothing here waits:
// it all runs on the event loop.
#pragma once

#include "web/GatedSocket.h"

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

struct GateBounds {
    int kept = 0;                   // connections kept (pages), open at once; 0 when none are kept
    int unproven = 32;              // the others, open at once
    int unprovenPerAddress = 16;    // of those, from one address other than this computer's own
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

    // Which connections are kept: they outlive the patience, are never
    // crowded out, and count against the bound of the kept. None unless set.
    void setKeep(std::function<bool(const QTcpSocket&)> keep) { m_keep = std::move(keep); }

    const GateBounds& bounds() const { return m_bounds; }
    // Connections open now.
    int openConnections();
    // Connections closed for a bound: turned away on arriving, or crowded
    // out by a newcomer.
    int turnedAway() const { return m_turnedAway; }
    int crowdedOut() const { return m_crowdedOut; }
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
    bool kept(const GatedSocket& socket) const;
    // The connection that gives way to a newcomer from `from`; null when the
    // newcomer fits, or when none may give way (then the newcomer is turned
    // away, through `full`).
    GatedSocket* givingWay(const QHostAddress& from, bool* full);
    void crowdOut(GatedSocket* socket);

    GateBounds m_bounds;
    std::function<bool(const QTcpSocket&)> m_keep;
    QList<QPointer<GatedSocket>> m_open;
    quint64 m_arrivals = 0;
    int m_turnedAway = 0;
    int m_crowdedOut = 0;
    int m_cutForQueue = 0;
    int m_cutForFrames = 0;
};
