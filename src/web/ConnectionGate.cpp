// A listening socket that lets in a bounded number of connections.
#include "web/ConnectionGate.h"

#include <QHash>
#include <QTimer>

namespace {

// This computer's own pages come from its loopback addresses, all of them at
// once after a restart: no bound of one address applies to them.
bool ownAddress(const QHostAddress& address)
{
    bool mapped = false;
    const quint32 v4 = address.toIPv4Address(&mapped);
    return (mapped && v4 == QHostAddress(QHostAddress::LocalHost).toIPv4Address())
        || address == QHostAddress(QHostAddress::LocalHostIPv6);
}

} // namespace

ConnectionGate::ConnectionGate(const GateBounds& bounds, QObject* parent) : QTcpServer(parent), m_bounds(bounds)
{
    // Connections are taken as they come. The kernel may hold as many waiting
    // as are let in at once: pages all reconnecting after a restart are not
    // kept waiting for the kernel's retries.
    setMaxPendingConnections(bounds.kept + bounds.unproven);
    setListenBacklogSize(bounds.kept + bounds.unproven);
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

bool ConnectionGate::kept(const GatedSocket& socket) const
{
    return m_keep && m_keep(socket);
}

GatedSocket* ConnectionGate::connectionFrom(const QHostAddress& address, quint16 port)
{
    for (const QPointer<GatedSocket>& socket : std::as_const(m_open))
        if (socket && socket->peerPort() == port && socket->peerAddress() == address)
            return socket;
    return nullptr;
}

GatedSocket* ConnectionGate::givingWay(const QHostAddress& from, bool* full)
{
    *full = false;
    int keptNow = 0;
    QList<GatedSocket*> unproven;
    QHash<QString, int> perAddress;
    for (const QPointer<GatedSocket>& socket : std::as_const(m_open)) {
        if (kept(*socket)) {
            ++keptNow;
            continue;
        }
        unproven.append(socket);
        ++perAddress[socket->peerAddress().toString()];
    }
    if (m_keep && keptNow >= m_bounds.kept) {
        *full = true;
        return nullptr;
    }
    QString crowded; // the address whose connection gives way
    const QString newcomer = from.toString();
    if (!ownAddress(from) && perAddress.value(newcomer) >= m_bounds.unprovenPerAddress) {
        crowded = newcomer;
    } else if (unproven.size() >= m_bounds.unproven) {
        int most = 0;
        for (auto it = perAddress.cbegin(); it != perAddress.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                crowded = it.key();
            }
        }
    } else {
        return nullptr;
    }
    // One answered already and done with first (it has had its page), then
    // the oldest; never one still being sent its answer.
    GatedSocket* chosen = nullptr;
    for (GatedSocket* socket : std::as_const(unproven)) {
        if (socket->peerAddress().toString() != crowded || socket->bytesToWrite() > 0)
            continue;
        if (!chosen || (socket->answered() && !chosen->answered())
            || (socket->answered() == chosen->answered() && socket->arrival() < chosen->arrival()))
            chosen = socket;
    }
    *full = !chosen;
    return chosen;
}

void ConnectionGate::crowdOut(GatedSocket* socket)
{
    ++m_crowdedOut;
    ++m_turnedAway;
    m_open.removeOne(socket);
    // One that had its answer gets the rest of it from the kernel; one that
    // said nothing goes at once.
    if (socket->answered())
        socket->disconnectFromHost();
    else
        socket->abort();
    socket->deleteLater();
}

void ConnectionGate::incomingConnection(qintptr descriptor)
{
    forgetClosed();
    auto* socket = new GatedSocket(++m_arrivals, m_bounds.queue, m_bounds.framesPerSecond, this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    bool full = false;
    if (GatedSocket* way = givingWay(socket->peerAddress(), &full))
        crowdOut(way);
    if (full) {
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
            if (kept(*socket))
                return;
            socket->abort();
            socket->deleteLater();
        });
    }
    m_open.append(socket);
    addPendingConnection(socket);
}
