// The pages' updates over WebSockets.
#include "web/PageSockets.h"

#include "web/ConnectionGate.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

PageSockets::PageSockets(const ScoreboardAccess& access, int handshakeMs, QObject* parent)
    : QObject(parent), m_access(access),
      m_server(new QWebSocketServer(QStringLiteral("The Quandrel"), QWebSocketServer::NonSecureMode, this))
{
    // A connection that has not finished its handshake by then is closed.
    m_server->setHandshakeTimeout(std::chrono::milliseconds(handshakeMs));
    connect(m_server, &QWebSocketServer::originAuthenticationRequired, this,
            [this](QWebSocketCorsAuthenticator* check) {
                const bool own = m_access.originAllowed(check->origin());
                if (!own)
                    ++m_refusedOrigins;
                check->setAllowed(own);
            });
    connect(m_server, &QWebSocketServer::newConnection, this, &PageSockets::takePages);
}

PageSockets::~PageSockets()
{
    for (QWebSocket* page : std::as_const(m_pages)) {
        page->disconnect(this);
        page->abort();
        delete page;
    }
}

void PageSockets::serve(ConnectionGate* gate)
{
    // A connection that has not become a page by the gate's patience goes.
    m_gate = gate;
    gate->setKeep([this](const QTcpSocket& socket) { return carriesPage(socket); });
    connect(gate, &QTcpServer::newConnection, this, [this, gate] {
        while (QTcpSocket* socket = gate->nextPendingConnection())
            m_server->handleConnection(socket);
    });
}

QString PageSockets::placeOf(const QHostAddress& address, quint16 port)
{
    return address.toString() + u' ' + QString::number(port);
}

bool PageSockets::carriesPage(const QTcpSocket& socket) const
{
    return m_places.contains(placeOf(socket.peerAddress(), socket.peerPort()));
}

void PageSockets::noteFrame(const QWebSocket* page)
{
    if (!m_gate)
        return;
    if (GatedSocket* connection = m_gate->connectionFrom(page->peerAddress(), page->peerPort()))
        connection->noteFrame();
}

void PageSockets::takePages()
{
    while (QWebSocket* page = m_server->nextPendingConnection()) {
        const QByteArray key = QUrlQuery(page->requestUrl()).queryItemValue(QStringLiteral("key")).toLatin1();
        // Every page goes with the server at the latest.
        page->setParent(this);
        if (!m_access.keyMatches(key)) {
            ++m_refusedKeys;
            page->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("not a link of this scoreboard"));
            connect(page, &QWebSocket::disconnected, page, &QObject::deleteLater);
            QTimer::singleShot(2000, page, &QObject::deleteLater);
            continue;
        }
        // Pages say nothing worth reading; anything long closes them.
        page->setMaxAllowedIncomingFrameSize(1024);
        page->setMaxAllowedIncomingMessageSize(1024);
        // Nor are they sent often: each frame is counted (pings by the gate's
        // connection, in the pongs that answer them).
        connect(page, &QWebSocket::textFrameReceived, this, [this, page] { noteFrame(page); });
        connect(page, &QWebSocket::binaryFrameReceived, this, [this, page] { noteFrame(page); });
        connect(page, &QWebSocket::pong, this, [this, page] { noteFrame(page); });
        m_pages.append(page);
        m_placeOf.insert(page, placeOf(page->peerAddress(), page->peerPort()));
        m_places.insert(m_placeOf.value(page));
        connect(page, &QWebSocket::disconnected, this, [this, page] { drop(page); });
        if (!m_latest.isEmpty())
            deliver(page);
        emit pagesChanged(pages());
    }
}

void PageSockets::drop(QWebSocket* page)
{
    if (!m_pages.removeOne(page))
        return;
    m_places.remove(m_placeOf.take(page));
    page->disconnect(this);
    page->abort();
    page->deleteLater();
    emit pagesChanged(pages());
}

bool PageSockets::deliver(QWebSocket* page)
{
    // What waits for a page that does not read stays within the bound: past
    // it the page goes, and reconnects once it reads again.
    if (page->bytesToWrite() + m_latest.size() > kPageQueueBound) {
        ++m_droppedSlow;
        drop(page);
        return false;
    }
    page->sendBinaryMessage(m_latest);
    return true;
}

void PageSockets::send(const QByteArray& sceneJson)
{
    m_latest = sceneJson;
    const QList<QWebSocket*> pages = m_pages;
    for (QWebSocket* page : pages)
        deliver(page);
}
