// A listening socket that lets in a bounded number of connections: past the
// bound a new one is closed at once. Each connection let in reads into a
// bounded buffer (a client that sends without end is held back by TCP, not
// kept in memory), has a bounded kernel send buffer, and may be given a
// time after which it is cut off unless it has become one worth keeping (a
// page's updates). Nothing here waits: it all runs on the event loop.
#pragma once

#include <QList>
#include <QPointer>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

struct GateBounds {
    int connections = 200;        // open at once
    qint64 readBuffer = 32 * 1024; // bytes read ahead from one connection
    int sendBuffer = 64 * 1024;   // the kernel's send buffer for one connection
    int patienceMs = 0;           // 0: no limit
};

class ConnectionGate : public QTcpServer {
    Q_OBJECT
public:
    explicit ConnectionGate(const GateBounds& bounds, QObject* parent = nullptr);

    // Which connections outlive the patience; none unless set.
    void setKeep(std::function<bool(const QTcpSocket&)> keep) { m_keep = std::move(keep); }

    // Connections open now, and connections closed at once for the bound.
    int openConnections();
    int turnedAway() const { return m_turnedAway; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    void forgetClosed();

    GateBounds m_bounds;
    std::function<bool(const QTcpSocket&)> m_keep;
    QList<QPointer<QTcpSocket>> m_open;
    int m_turnedAway = 0;
};
