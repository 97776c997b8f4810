// The browser scoreboard's server.
#include "web/ScoreboardServer.h"

#include "feed/ShowFeed.h"
#include "web/ConnectionGate.h"
#include "web/PageScene.h"
#include "web/PageSockets.h"
#include "web/ScoreboardHttp.h"
#include "web/ScoreboardPages.h"

#include <QHostAddress>
#include <QTimer>
#include <QCoreApplication>

namespace {

// What is read ahead from one connection: a request with all its headers
// (a browser sends every cookie this computer's name has, whatever the port)
// fits; TCP holds back anything more until the request is answered.
constexpr qint64 kRequestHeadRoom = 32 * 1024;

QString listenProblem(const QTcpServer& server, quint16 port, const QString& what)
{
    if (server.serverError() == QAbstractSocket::AddressInUseError)
        return QCoreApplication::translate("ScoreboardServer", "Port %1 (%2) is in use by another program: choose another port.").arg(port).arg(what);
    return QCoreApplication::translate("ScoreboardServer", "Port %1 (%2) cannot be used: %3.").arg(port).arg(what, server.errorString());
}

} // namespace

// A page request is answered in milliseconds: a connection still open after
// 10 seconds is only holding a place. A page's handshake has 5 seconds.
ScoreboardServer::ScoreboardServer(ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow, QObject* parent)
    : QObject(parent), m_feed(feed), m_snapshotNow(std::move(snapshotNow)), m_addressWatch(new QTimer(this))
{
    // On the network the links follow this computer's address as it changes.
    connect(m_addressWatch, &QTimer::timeout, this, [this] {
        if (m_access.followAddresses())
            emit linksChanged();
    });
}

ScoreboardServer::~ScoreboardServer()
{
    stop();
}

bool ScoreboardServer::start(const ScoreboardPlace& place)
{
    stop();
    m_problem.clear();
    m_place = place;
    if (place.port < 1 || place.port >= 65535) {
        m_problem = QCoreApplication::translate("ScoreboardServer", "Choose a port from 1 to 65534.");
        return false;
    }
    if (!ScoreboardAccess::IsKey(place.key)) {
        m_problem = QCoreApplication::translate("ScoreboardServer", "The links' key is missing.");
        return false;
    }
    const QHostAddress address =
        place.reach == ScoreboardReach::Network ? QHostAddress(QHostAddress::Any) : QHostAddress(QHostAddress::LocalHost);
    // Page requests are all unproven until answered; a page's updates are
    // kept once its key is known. Connections that have not shown the key
    // have a budget of their own, on either port, and so has each address.
    GateBounds requests;
    requests.unproven = kScoreboardRequests;
    requests.unprovenPerAddress = kScoreboardRequestsPerAddress;
    requests.readBuffer = kRequestHeadRoom;
    requests.patienceMs = m_requestMs;
    // What waits for a page, its pongs too, is bounded, and so are the frames
    // it may send.
    GateBounds updates;
    updates.kept = kScoreboardPages;
    updates.unproven = kScoreboardPages;
    updates.unprovenPerAddress = kScoreboardHandshakesPerAddress;
    updates.readBuffer = kRequestHeadRoom;
    updates.queue = kPageQueueBound;
    updates.framesPerSecond = kPageFramesPerSecond;
    updates.patienceMs = m_handshakeMs;
    auto pageGate = std::make_unique<ConnectionGate>(requests);
    auto updatesGate = std::make_unique<ConnectionGate>(updates);
    if (!pageGate->listen(address, place.port)) {
        m_problem = listenProblem(*pageGate, place.port, QCoreApplication::translate("ScoreboardServer", "the pages"));
        return false;
    }
    if (!updatesGate->listen(address, updatesPort())) {
        m_problem = listenProblem(*updatesGate, updatesPort(), QCoreApplication::translate("ScoreboardServer", "the pages' updates"));
        return false;
    }

    m_access = ScoreboardAccess(place.reach, place.key, place.port, m_addressSource);
    m_scene = PageScene();
    m_pages = std::make_unique<ScoreboardPages>(m_access, updatesPort(), m_pictures);
    m_http = new ScoreboardHttp({QString::fromLatin1(ScoreboardPages::ScoreboardPath()),
                                 QString::fromLatin1(ScoreboardPages::OverlayPath())},
                                [pages = m_pages.get()](const PageRequest& request) { return pages->answer(request); },
                                this);
    m_pageGate = pageGate.release();
    m_http->serve(m_pageGate);
    m_sockets = new PageSockets(m_access, m_handshakeMs, this);
    m_updatesGate = updatesGate.release();
    m_updatesGate->setParent(m_sockets);
    m_sockets->serve(m_updatesGate);
    connect(m_sockets, &PageSockets::pagesChanged, this, &ScoreboardServer::pagesChanged);

    send(m_snapshotNow(), m_feed.published());
    m_following = connect(&m_feed, &ShowFeed::changed, this, &ScoreboardServer::follow);
    if (place.reach == ScoreboardReach::Network)
        m_addressWatch->start(m_followMs);
    emit servingChanged(true);
    return true;
}

void ScoreboardServer::stop()
{
    if (!serving())
        return;
    disconnect(m_following);
    m_addressWatch->stop();
    // The listening sockets and every connection go with their owners.
    delete m_http;
    m_http = nullptr;
    delete m_sockets;
    m_sockets = nullptr;
    m_pages.reset();
    emit pagesChanged(0);
    emit servingChanged(false);
}

void ScoreboardServer::setPatience(int requestMs, int handshakeMs)
{
    m_requestMs = requestMs;
    m_handshakeMs = handshakeMs;
}

void ScoreboardServer::setAddressSource(MachineAddresses::Source source, int followMs)
{
    m_addressSource = std::move(source);
    m_followMs = followMs;
}

void ScoreboardServer::follow(const ShowSnapshot& shot, quint64 number)
{
    send(shot, number);
}

void ScoreboardServer::send(const ShowSnapshot& shot, quint64 number)
{
    const QByteArray scene = m_scene.json(shot, number);
    // Names are cut for the pages, so this is never met; were it met, every
    // page would be dropped as it connects, and the window says why.
    const QString problem = scene.size() > kPageQueueBound
        ? QCoreApplication::translate("ScoreboardServer", "The scoreboard is too large to send to the pages: shorten the players' names.")
        : QString();
    if (problem != m_problem) {
        m_problem = problem;
        emit problemChanged();
    }
    if (problem.isEmpty())
        m_sockets->send(scene);
}

QUrl ScoreboardServer::scoreboardLink() const
{
    return serving() ? m_access.link(QString::fromLatin1(ScoreboardPages::ScoreboardPath())) : QUrl();
}

QUrl ScoreboardServer::overlayLink() const
{
    return serving() ? m_access.link(QString::fromLatin1(ScoreboardPages::OverlayPath())) : QUrl();
}

int ScoreboardServer::pages() const
{
    return m_sockets ? m_sockets->pages() : 0;
}

void ScoreboardServer::whenChanged(std::function<void()> call)
{
    connect(this, &ScoreboardServer::pagesChanged, this, call);
    connect(this, &ScoreboardServer::problemChanged, this, call);
    connect(this, &ScoreboardServer::linksChanged, this, std::move(call));
}

// What the program loads: the server, made by the library itself.
extern "C" Q_DECL_EXPORT ScoreboardService* QuandrelNewScoreboardService(ShowFeed& feed,
                                                                        std::function<ShowSnapshot()> snapshotNow)
{
    return new ScoreboardServer(feed, std::move(snapshotNow));
}
