// A listening socket that lets in a bounded number of connections.
#include "web/ConnectionGate.h"

#include <QTimer>

ConnectionGate::ConnectionGate(const GateBounds& bounds, QObject* parent) : QTcpServer(parent), m_bounds(bounds)
{
    // Connections are taken as they come. The kernel may hold as many waiting
    // as are let in at once: pages all reconnecting after a restart are not
    // kept waiting for the kernel's retries.
    setMaxPendingConnections(bounds.connections);
    setListenBacklogSize(bounds.connections);
    // A failed accept (out of file descriptors, say) pauses the listening
    // socket: it takes connections again a moment later, for good.
    connect(this, &QTcpServer::acceptError, this, [this] {
        QTimer::singleShot(100, this, &QTcpServer::resumeAccepting);
    });
}

void ConnectionGate::forgetClosed()
{
    m_open.removeIf([](const QPointer<GatedSocket>& socket) {
        return !socket || socket->cut() || socket->state() == QAbstractSocket::UnconnectedState;
    });
}

int ConnectionGate::openConnections()
{
    forgetClosed();
    return int(m_open.size());
}

GatedSocket* ConnectionGate::connectionFrom(const QHostAddress& address, quint16 port)
{
    for (const QPointer<GatedSocket>& socket : std::as_const(m_open))
        if (socket && socket->peerPort() == port && socket->peerAddress() == address)
            return socket;
    return nullptr;
}

void ConnectionGate::incomingConnection(qintptr descriptor)
{
    forgetClosed();
    auto* socket = new GatedSocket(++m_arrivals, m_bounds.queue, m_bounds.framesPerSecond, this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (m_open.size() >= m_bounds.connections) {
        ++m_turnedAway;
        socket->abort();
        delete socket;
        return;
    }
    socket->setReadBufferSize(m_bounds.readBuffer);
    socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, m_bounds.sendBuffer);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &GatedSocket::cutOff, this, [this](GatedSocket::Cut why) {
        ++(why == GatedSocket::Cut::Queue ? m_cutForQueue : m_cutForFrames);
    });
    if (m_bounds.patienceMs > 0) {
        // Unless kept, whoever holds the socket by then, it is cut off and goes.
        QTimer::singleShot(m_bounds.patienceMs, socket, [this, socket] {
            if (m_keep && m_keep(*socket))
                return;
            socket->abort();
            socket->deleteLater();
        });
    }
    m_open.append(socket);
    addPendingConnection(socket);
}
