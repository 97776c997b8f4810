// The browser scoreboard's server without a window, over the show's rules:
// a page gets the whole scene when it connects and every change after,
// numbered; and every refusal: pages without the key or under a name that is
// not this computer's, paths that are not the pages, other methods, upgrades
// on the pages' port, foreign origins and wrong keys on the updates' port,
// connections past the bound, a page that stops reading, a client that floods
// pings and never reads, connections that never show the key (which leave
// room for the pages), and requests that never end, which hold a bounded
// number of connections and buffers and are cut off in time, while the pages
// of its own go on.
#include "feed/SceneJson.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "roster/RemovePlayer.h"
#include "support/AttackReport.h"
#include "support/FreePorts.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"
#include "web/ConnectionGate.h"
#include "web/PageScene.h"
#include "web/PageSockets.h"
#include "web/ScoreboardServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QWebSocket>

#include <memory>
#include <vector>

namespace {

const QByteArray kKey = QByteArrayLiteral("0123456789abcdef0123456789abcdef");

// One page following the updates: what it was sent, and how it ended.
struct Follower {
    std::unique_ptr<QWebSocket> socket;
    QList<QJsonObject> scenes;
    bool connected = false;
    bool closed = false;
    int closeCode = 0;

    Follower(const QString& origin, const QUrl& url) : socket(std::make_unique<QWebSocket>(origin))
    {
        QObject::connect(socket.get(), &QWebSocket::connected, [this] { connected = true; });
        QObject::connect(socket.get(), &QWebSocket::disconnected, [this] {
            closed = true;
            closeCode = socket->closeCode();
        });
        QObject::connect(socket.get(), &QWebSocket::binaryMessageReceived, [this](const QByteArray& bytes) {
            scenes.append(QJsonDocument::fromJson(bytes).object());
        });
        socket->open(url);
    }
};

// Sends raw bytes to a port and gives what comes back by the time the
// connection closes or the reply is whole.
QByteArray exchange(quint16 port, const QByteArray& request, int waitMs = 3000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // The server runs on this thread: the event loop runs while waiting.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000))
        return "no connection";
    socket.write(request);
    QByteArray reply;
    (void)QTest::qWaitFor(
        [&] {
            reply += socket.readAll();
            const qsizetype end = reply.indexOf("\r\n\r\n");
            if (end >= 0) {
                const qsizetype at = reply.toLower().indexOf("content-length:");
                if (at >= 0 && at < end) {
                    const qsizetype length = reply.mid(at + 15, reply.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
                    if (reply.size() >= end + 4 + length)
                        return true;
                }
            }
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        waitMs);
    return reply + socket.readAll();
}

QByteArray get(const QByteArray& target, const QByteArray& host, const QByteArray& extra = QByteArray())
{
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n" + extra + "Connection: close\r\n\r\n";
}

// A page's handshake on the updates' port, as a browser sends it.
QByteArray handshake(quint16 updatesPort, const QString& origin)
{
    return "GET /?key=" + kKey + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(updatesPort)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
          "Sec-WebSocket-Version: 13\r\nOrigin: " + origin.toLatin1() + "\r\n\r\n";
}

// A ping as a client sends it: final, masked, with a payload of 125 bytes.
QByteArray pingFrame()
{
    QByteArray frame("\x89\xfd\x01\x02\x03\x04", 6);
    for (int i = 0; i < 125; ++i)
        frame.append(char('p' ^ (i % 4 + 1)));
    return frame;
}

// The most bytes that wait to be sent on any of the gate's connections.
qint64 mostWaiting(ConnectionGate* gate)
{
    qint64 most = 0;
    for (const QTcpSocket* connection : gate->findChildren<QTcpSocket*>())
        most = std::max(most, connection->bytesToWrite());
    return most;
}

} // namespace

class ScoreboardServerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void pagesOnlyWithTheKeyUnderOwnNames_data();
    void pagesOnlyWithTheKeyUnderOwnNames();
    void aPageGetsTheSceneThenEveryChange();
    void updatesRefuseOtherOriginsAndKeys_data();
    void updatesRefuseOtherOriginsAndKeys();
    void connectionsPastTheBoundAreTurnedAway();
    void aPageThatStopsReadingIsDropped();
    void longNamesAreCutForThePages();
    void endlessRequestsHoldBoundedPlacesAndAreCutOff();
    void aPortInUseIsTold();
    void aHandshakeWithManyCookiesGoesThrough();
    void addressesGainedWhileServingAreFollowed();
    void whatWaitsForAConnectionIsBoundedAtEveryWrite();
    void aClientFloodingPingsIsCutOff_data();
    void aClientFloodingPingsIsCutOff();
    void connectionsWithoutTheKeyLeaveRoomForPages_data();
    void connectionsWithoutTheKeyLeaveRoomForPages();

private:
    QString ownOrigin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    QUrl updates(const QByteArray& key = kKey) const
    {
        return QUrl(QStringLiteral("ws://127.0.0.1:%1/?key=%2").arg(m_port + 1).arg(QString::fromLatin1(key)));
    }
    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(m_port); }

    std::unique_ptr<RuleFixture> m_show;
    std::unique_ptr<ScoreboardServer> m_server;
    quint16 m_port = 0;
};

void ScoreboardServerTest::init()
{
    m_show = std::make_unique<RuleFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
    m_server = std::make_unique<ScoreboardServer>(
        m_show->feed(), [this] { return TakeSnapshot(m_show->state(), m_show->progress()); });
    m_port = FreePortPair();
    QVERIFY(m_port);
    m_server->setPatience(1500, 1500);
    QVERIFY2(m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}), qPrintable(m_server->problem()));
}

void ScoreboardServerTest::cleanup()
{
    m_server.reset();
    m_show.reset();
}

void ScoreboardServerTest::pagesOnlyWithTheKeyUnderOwnNames_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("status");
    const QByteArray own = "127.0.0.1:PORT";
    QTest::newRow("scoreboard") << get("/?key=" + kKey, own) << QByteArray("200");
    QTest::newRow("overlay") << get("/overlay?key=" + kKey + "&background=black", own) << QByteArray("200");
    QTest::newRow("localhost") << get("/?key=" + kKey, "localhost:PORT") << QByteArray("200");
    QTest::newRow("no key") << get("/", own) << QByteArray("403");
    // A browser sends every cookie of this computer's name, whatever the port.
    QTest::newRow("many cookies") << get("/?key=" + kKey, own, "Cookie: " + QByteArray(12000, 'c') + "=1\r\n")
                                  << QByteArray("200");
    QTest::newRow("wrong key") << get("/?key=0123456789abcdef0123456789abcdee", own) << QByteArray("403");
    QTest::newRow("key cut short") << get("/?key=0123456789abcdef", own) << QByteArray("403");
    QTest::newRow("another name for this computer") << get("/?key=" + kKey, "scoreboard.example:PORT")
                                                    << QByteArray("403");
    QTest::newRow("another port") << get("/?key=" + kKey, "127.0.0.1:80") << QByteArray("403");
    QTest::newRow("no host") << QByteArray("GET /?key=" + kKey + " HTTP/1.0\r\n\r\n") << QByteArray("403");
    QTest::newRow("a file's path") << get("/../../etc/passwd?key=" + kKey, own) << QByteArray("404");
    QTest::newRow("an escaped path") << get("/%2e%2e/%2e%2e/etc/passwd?key=" + kKey, own) << QByteArray("404");
    QTest::newRow("the script alone") << get("/feed.js?key=" + kKey, own) << QByteArray("404");
    QTest::newRow("a built-in file") << get("/:/scoreboard/feed.js?key=" + kKey, own) << QByteArray("404");
    QTest::newRow("post") << QByteArray("POST /?key=" + kKey + " HTTP/1.1\r\nHost: " + own
                                        + "\r\nContent-Length: 5\r\nConnection: close\r\n\r\nright")
                          << QByteArray("404");
    QTest::newRow("put") << QByteArray("PUT /overlay?key=" + kKey + " HTTP/1.1\r\nHost: " + own
                                       + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                         << QByteArray("404");
    QTest::newRow("websocket upgrade on the pages' port")
        << get("/?key=" + kKey, own,
               "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
               "Sec-WebSocket-Version: 13\r\nOrigin: http://" + own + "\r\n")
        << QByteArray();
    static const char kHandshake[] = "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03garbage\r\n\r\n";
    QTest::newRow("not http") << QByteArray(kHandshake, sizeof kHandshake - 1) << QByteArray("-");
}

void ScoreboardServerTest::pagesOnlyWithTheKeyUnderOwnNames()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, status);
    request.replace("PORT", QByteArray::number(m_port));
    const QByteArray reply = exchange(m_port, request);
    if (status.isEmpty()) {
        // No upgrade: at most the page, as for any request with the key.
        QVERIFY2(!reply.startsWith("HTTP/1.1 101"), reply.left(200).constData());
        return;
    }
    if (status == "-") {
        // Not a request at all: no page.
        QVERIFY2(!reply.contains("updates-port"), reply.left(200).constData());
        return;
    }
    QVERIFY2(reply.startsWith("HTTP/1.1 " + status), reply.left(200).constData());
    if (status == "200") {
        QVERIFY(reply.contains("Content-Security-Policy: default-src 'none'; script-src 'sha256-"));
        QVERIFY(reply.contains("Cache-Control: no-store"));
        QVERIFY(reply.contains("Referrer-Policy: no-referrer"));
        QVERIFY(reply.contains("<meta name=\"updates-port\" content=\"" + QByteArray::number(m_port + 1) + "\">"));
        // One page, nothing of it loaded from elsewhere.
        QVERIFY(!reply.contains("src=") && !reply.contains("href=") && !reply.contains("@import"));
    } else {
        QVERIFY(!reply.contains("updates-port"));
    }
}

void ScoreboardServerTest::aPageGetsTheSceneThenEveryChange()
{
    m_show->run(StartRound);
    m_show->run(AnswerCorrect);
    Follower page(ownOrigin(), updates());
    QTRY_COMPARE(page.scenes.size(), 1);
    QCOMPARE(page.scenes[0].value("stage").toString(), QStringLiteral("round"));
    QCOMPARE(page.scenes[0].value("player").toString(), QStringLiteral("Raj"));
    QCOMPARE(page.scenes[0].value("litRung").toInt(), 8);

    m_show->run(AnswerCorrect);
    m_show->run(BankMoney);
    m_show->run(ClockTick);
    QTRY_COMPARE(page.scenes.size(), 4);
    // Numbered in the feed's order, each the scene of its snapshot.
    for (int i = 1; i < page.scenes.size(); ++i)
        QCOMPARE(page.scenes[i].value("number").toInteger(), page.scenes[i - 1].value("number").toInteger() + 1);
    QCOMPARE(page.scenes.last().value("number").toInteger(), qint64(m_show->feed().published()));
    const QByteArray now = SceneJson(TakeSnapshot(m_show->state(), m_show->progress()), m_show->feed().published());
    QCOMPARE(page.scenes.last(), QJsonDocument::fromJson(now).object());
    QCOMPARE(page.scenes.last().value("bank").toString(), QStringLiteral("£50"));
    QCOMPARE(page.scenes.last().value("clock").toString(), QStringLiteral("2:59"));
    QCOMPARE(m_server->pages(), 1);

    // What the page sends is never read as anything: too long, and it goes.
    page.socket->sendTextMessage(QString(4096, u'x'));
    QTRY_VERIFY(page.closed);
    QTRY_COMPARE(m_server->pages(), 0);
}

void ScoreboardServerTest::updatesRefuseOtherOriginsAndKeys_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("follows");
    QTest::newRow("its own page") << "http://127.0.0.1:PORT" << kKey << true;
    QTest::newRow("its own page, as localhost") << "http://localhost:PORT" << kKey << true;
    QTest::newRow("another site") << "http://scoreboard.example" << kKey << false;
    QTest::newRow("another site on this port") << "http://scoreboard.example:PORT" << kKey << false;
    QTest::newRow("another port of this computer") << "http://127.0.0.1:9" << kKey << false;
    QTest::newRow("a secure origin") << "https://127.0.0.1:PORT" << kKey << false;
    QTest::newRow("a file or sandbox") << "null" << kKey << false;
    QTest::newRow("no origin") << "" << kKey << false;
    QTest::newRow("wrong key") << "http://127.0.0.1:PORT" << QByteArray("0123456789abcdef0123456789abcdee") << false;
    QTest::newRow("no key") << "http://127.0.0.1:PORT" << QByteArray() << false;
}

void ScoreboardServerTest::updatesRefuseOtherOriginsAndKeys()
{
    QFETCH(QString, origin);
    QFETCH(QByteArray, key);
    QFETCH(bool, follows);
    origin.replace(QStringLiteral("PORT"), QString::number(m_port));
    Follower page(origin, updates(key));
    if (follows) {
        QTRY_COMPARE(page.scenes.size(), 1);
        QCOMPARE(m_server->pages(), 1);
        return;
    }
    QTRY_VERIFY(page.closed);
    QTRY_COMPARE(m_server->sockets()->refusedOrigins() + m_server->sockets()->refusedKeys(), 1);
    if (page.connected) // the handshake went through: only the key was wrong
        QCOMPARE(page.closeCode, int(QWebSocketProtocol::CloseCodePolicyViolated));
    // A page let in after it has its scene: by then anything sent to the one
    // refused would have come too.
    Follower marker(ownOrigin(), updates());
    QTRY_COMPARE(marker.scenes.size(), 1);
    QVERIFY(page.scenes.isEmpty());
    QCOMPARE(m_server->pages(), 1);
}

void ScoreboardServerTest::connectionsPastTheBoundAreTurnedAway()
{
    std::vector<std::unique_ptr<Follower>> pages;
    for (int i = 0; i < kScoreboardPages; ++i)
        pages.push_back(std::make_unique<Follower>(ownOrigin(), updates()));
    QTRY_COMPARE_WITH_TIMEOUT(m_server->pages(), kScoreboardPages, 20000);
    Follower turnedAway(ownOrigin(), updates());
    QTRY_VERIFY(turnedAway.closed);
    QVERIFY(turnedAway.scenes.isEmpty());
    QCOMPARE(m_server->updatesGate()->turnedAway(), 1);
    // Every page still follows.
    m_show->run(StartRound);
    const qint64 last = qint64(m_show->feed().published());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(pages.begin(), pages.end(),
                                         [last](const auto& page) {
                                             return !page->scenes.isEmpty()
                                                 && page->scenes.last().value("number").toInteger() == last;
                                         }),
                             10000);

    // One page closes: a new one takes its place.
    pages.front()->socket->close();
    QTRY_COMPARE(m_server->pages(), kScoreboardPages - 1);
    Follower next(ownOrigin(), updates());
    QTRY_COMPARE(next.scenes.size(), 1);
}

void ScoreboardServerTest::aPageThatStopsReadingIsDropped()
{
    // Twenty players with long names: each scene is a few kilobytes.
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names.append(QStringLiteral("Player %1 ").arg(i) + QString(60, QChar(u'a' + i)));
    m_show = std::make_unique<RuleFixture>(CrLfLines(names));
    m_server = std::make_unique<ScoreboardServer>(
        m_show->feed(), [this] { return TakeSnapshot(m_show->state(), m_show->progress()); });
    QVERIFY(m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}));
    m_show->run(StartRound);

    Follower reader(ownOrigin(), updates());
    // A client that shakes hands, then reads nothing more.
    QTcpSocket stalled;
    stalled.setReadBufferSize(1024);
    stalled.connectToHost(QHostAddress::LocalHost, m_port + 1);
    QVERIFY(stalled.waitForConnected(3000));
    stalled.write("GET /?key=" + kKey + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port + 1)
                  + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                    "Sec-WebSocket-Version: 13\r\nOrigin: " + ownOrigin().toLatin1() + "\r\n\r\n");
    QTRY_COMPARE(m_server->pages(), 2);
    QTRY_VERIFY(stalled.peek(12).startsWith("HTTP/1.1 101"));

    // The show goes on; what waits for the stalled client never passes the bound.
    const int bytesBefore = reader.scenes.size();
    qint64 mostWaiting = 0;
    int changes = 0;
    for (; changes < 3000 && m_server->sockets()->droppedSlow() == 0; ++changes) {
        m_show->run(changes % 2 ? AnswerCorrect : AnswerWrong);
        for (QWebSocket* page : m_server->sockets()->findChildren<QWebSocket*>())
            mostWaiting = std::max(mostWaiting, page->bytesToWrite());
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_server->sockets()->droppedSlow(), 1);
    QVERIFY2(mostWaiting <= kPageQueueBound, qPrintable(QString::number(mostWaiting)));
    QTRY_COMPARE(m_server->pages(), 1);
    // The page that reads has everything.
    QTRY_COMPARE(reader.scenes.size(), bytesBefore + changes);
    QVERIFY(!reader.closed);
}

// Twenty names of 14,000 characters: the pages are sent each name cut to a
// few hundred characters, in the announcements as well, and follow as ever.
void ScoreboardServerTest::longNamesAreCutForThePages()
{
    QStringList names;
    for (int i = 0; i < 20; ++i)
        names.append(QString(14000, QChar(u'a' + i)) + QStringLiteral("\U0001F600"));
    m_show = std::make_unique<RuleFixture>(CrLfLines(names));
    m_server = std::make_unique<ScoreboardServer>(
        m_show->feed(), [this] { return TakeSnapshot(m_show->state(), m_show->progress()); });
    QVERIFY(m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}));
    m_show->run(StartRound);
    m_show->run(AnswerCorrect);

    Follower page(ownOrigin(), updates());
    QTRY_COMPARE(page.scenes.size(), 1);
    const QJsonObject scene = page.scenes[0];
    const QJsonArray players = scene.value("players").toArray();
    QCOMPARE(players.size(), 20);
    for (int i = 0; i < 20; ++i) {
        const QString shown = players[i].toString();
        QCOMPARE(shown.size(), kPageNameCharacters);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(names[i].startsWith(shown.chopped(1)));
    }
    QCOMPARE(scene.value("player").toString().size(), kPageNameCharacters);
    QVERIFY(QJsonDocument(scene).toJson(QJsonDocument::Compact).size() < 64 * 1024);

    // A farewell names the player: the name is cut there too, the rest kept.
    m_show->run(StopRound);
    m_show->messages().answer(names[3]);
    m_show->run(RemovePlayer);
    // It stood while its box was open; the lobby follows once it is closed.
    const auto farewellScene = [&page] {
        for (const QJsonObject& sent : page.scenes)
            if (sent.value("stage").toString() == QStringLiteral("farewell"))
                return sent;
        return QJsonObject();
    };
    QTRY_VERIFY(page.scenes.last().value("stage").toString() == QStringLiteral("lobby"));
    QVERIFY(!farewellScene().isEmpty());
    const QString farewell = farewellScene().value("message").toString();
    QVERIFY2(farewell.startsWith(PageName(names[3]) + QStringLiteral(", You Are The Quandrel")),
             qPrintable(farewell.left(40)));
    QVERIFY(farewell.size() < 2 * kPageNameCharacters);
    QCOMPARE(m_server->pages(), 1);
    QCOMPARE(m_server->sockets()->droppedSlow(), 0);
    QVERIFY(m_server->problem().isEmpty());
    QVERIFY(!page.closed);
    ReportAttack("twenty names of 14,000 characters on the scoreboard");
}

void ScoreboardServerTest::endlessRequestsHoldBoundedPlacesAndAreCutOff()
{
    m_server->setPatience(5000, 5000);
    QVERIFY(m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}));
    // Requests that never end: headers without end, a body without end, and
    // connections that say nothing, on both ports; far more than the bounds.
    std::vector<std::unique_ptr<QTcpSocket>> hostile;
    const auto open = [&](quint16 port, const QByteArray& bytes) {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QHostAddress::LocalHost, port);
        if (!bytes.isEmpty())
            QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(),
                             [raw = socket.get(), bytes] { raw->write(bytes); });
        hostile.push_back(std::move(socket));
    };
    const QByteArray hugeHeader = "GET /?key=" + kKey + " HTTP/1.1\r\nHost: " + host() + "\r\nX-Long: "
        + QByteArray(1024 * 1024, 'a');
    const QByteArray endlessBody = "POST / HTTP/1.1\r\nHost: " + host() + "\r\nContent-Length: 100000000\r\n\r\n"
        + QByteArray(1024 * 1024, 'b');
    const QByteArray badUpgrade = "GET /?key=" + kKey + " HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                                  "Connection: Upgrade\r\nSec-WebSocket-Version: 99\r\n\r\n";
    for (int i = 0; i < 4; ++i) {
        open(m_port, hugeHeader);
        open(m_port, endlessBody);
        open(m_port + 1, hugeHeader);
        open(m_port + 1, badUpgrade);
    }
    for (int i = 0; i < 500; ++i) {
        open(m_port, QByteArray());
        open(m_port + 1, QByteArray());
    }
    ConnectionGate* pagesGate = m_server->pageGate();
    ConnectionGate* updatesGate = m_server->updatesGate();
    // Within the bounds: the connections held, and what each reads ahead.
    const auto withinBounds = [&] {
        if (pagesGate->openConnections() > kScoreboardRequests || updatesGate->openConnections() > kScoreboardPages)
            return false;
        for (QTcpSocket* held : pagesGate->findChildren<QTcpSocket*>())
            if (held->bytesAvailable() > 32 * 1024)
                return false;
        return true;
    };
    // Both gates fill and turn the rest away...
    QTRY_VERIFY_WITH_TIMEOUT(pagesGate->turnedAway() > 0 && updatesGate->turnedAway() > 0, 10000);
    QVERIFY(withinBounds());
    // ...and stay within their bounds while the requests keep coming, for a
    // second and more, however slowly this machine lets them in.
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < 1500) {
        QTest::qWait(50);
        QVERIFY(withinBounds());
    }

    // All of them are cut off in time (those the kernel kept waiting come
    // later, and go the same way).
    QTRY_COMPARE_WITH_TIMEOUT(pagesGate->openConnections(), 0, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(updatesGate->openConnections(), 0, 30000);
    hostile.clear();

    // And the pages are served as before.
    const QByteArray reply = exchange(m_port, get("/?key=" + kKey, host()));
    QVERIFY2(reply.startsWith("HTTP/1.1 200"), reply.left(100).constData());
    Follower page(ownOrigin(), updates());
    QTRY_COMPARE(page.scenes.size(), 1);
}

void ScoreboardServerTest::aPortInUseIsTold()
{
    m_server->stop();
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, m_port));
    QVERIFY(!m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}));
    QVERIFY(!m_server->serving());
    QCOMPARE(m_server->problem(),
             QStringLiteral("Port %1 (the pages) is in use by another program: choose another port.").arg(m_port));
    other.close();

    QVERIFY(other.listen(QHostAddress::LocalHost, m_port + 1));
    QVERIFY(!m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}));
    QCOMPARE(m_server->problem(),
             QStringLiteral("Port %1 (the pages' updates) is in use by another program: choose another port.")
                 .arg(m_port + 1));
    // The pages' port is free again at once.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, m_port));
}

void ScoreboardServerTest::aHandshakeWithManyCookiesGoesThrough()
{
    QTcpSocket page;
    page.connectToHost(QHostAddress::LocalHost, m_port + 1);
    page.write("GET /?key=" + kKey + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port + 1)
               + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                 "Sec-WebSocket-Version: 13\r\nOrigin: " + ownOrigin().toLatin1() + "\r\nCookie: "
               + QByteArray(7000, 'c') + "=1\r\n\r\n"); // a header line as long as Qt's handshake takes
    QTRY_COMPARE(m_server->pages(), 1);
    QTRY_VERIFY(page.peek(12).startsWith("HTTP/1.1 101"));
}

// On the network, an address this computer gains after serving began (a
// laptop that joins a network) is let in once it is asked for, without
// serving being turned off and on; and the links follow the address as it
// changes. The addresses come from a stand-in for the system's interfaces.
void ScoreboardServerTest::addressesGainedWhileServingAreFollowed()
{
    QList<QHostAddress> addresses = {QHostAddress(QStringLiteral("192.0.2.10"))};
    const auto source = [&addresses] {
        MachineAddressList now;
        now.names = {QStringLiteral("quizbox")};
        now.all = addresses + QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)};
        now.onNetwork = addresses;
        return now;
    };
    // Read again for the links only after a minute: a Host not known is what
    // makes them read again.
    m_server->setAddressSource(source, 60000);
    QVERIFY(m_server->start({ScoreboardReach::Network, m_port, kKey}));
    QCOMPARE(m_server->scoreboardLink().host(), QStringLiteral("192.0.2.10"));
    const auto status = [this](const QByteArray& host) {
        return exchange(m_port, get("/?key=" + kKey, host + ':' + QByteArray::number(m_port))).left(12);
    };
    QCOMPARE(status("192.0.2.10"), QByteArray("HTTP/1.1 200"));
    QCOMPARE(status("quizbox"), QByteArray("HTTP/1.1 200"));
    QCOMPARE(status("192.0.2.20"), QByteArray("HTTP/1.1 403"));

    // The computer joins another network.
    addresses = {QHostAddress(QStringLiteral("198.51.100.7")), QHostAddress(QStringLiteral("192.0.2.20"))};
    QTRY_COMPARE_WITH_TIMEOUT(status("192.0.2.20"), QByteArray("HTTP/1.1 200"), 5000);
    QCOMPARE(status("198.51.100.7"), QByteArray("HTTP/1.1 200"));
    QCOMPARE(status("192.0.2.10"), QByteArray("HTTP/1.1 403"));
    Follower page(QStringLiteral("http://198.51.100.7:%1").arg(m_port), updates());
    QTRY_COMPARE(page.scenes.size(), 1);

    // Read again now and then, the links follow the address.
    addresses = {QHostAddress(QStringLiteral("192.0.2.10"))};
    m_server->setAddressSource(source, 100);
    QVERIFY(m_server->start({ScoreboardReach::Network, m_port, kKey}));
    QCOMPARE(m_server->scoreboardLink().host(), QStringLiteral("192.0.2.10"));
    QSignalSpy moved(m_server.get(), &ScoreboardServer::linksChanged);
    addresses = {QHostAddress(QStringLiteral("198.51.100.7"))};
    QTRY_COMPARE(m_server->scoreboardLink().host(), QStringLiteral("198.51.100.7"));
    QCOMPARE(m_server->overlayLink().host(), QStringLiteral("198.51.100.7"));
    QCOMPARE(moved.size(), 1);
    ReportAttack("an address gained while serving");
}

// Whatever the program writes to a connection, the bytes that wait for a
// client that does not read are bounded: each write past the bound is
// dropped, and the connection goes.
void ScoreboardServerTest::whatWaitsForAConnectionIsBoundedAtEveryWrite()
{
    GateBounds bounds;
    bounds.queue = 16 * 1024;
    bounds.sendBuffer = 4 * 1024;
    ConnectionGate gate(bounds);
    QVERIFY(gate.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.setReadBufferSize(512);
    client.connectToHost(QHostAddress::LocalHost, gate.serverPort());
    QVERIFY(gate.waitForNewConnection(3000));
    QPointer<QTcpSocket> held = gate.nextPendingConnection();
    QVERIFY(held);
    qint64 most = 0;
    const QByteArray answer(700, 'a'); // a pong's size, many times over
    for (int i = 0; i < 20000 && held && held->state() == QAbstractSocket::ConnectedState; ++i) {
        held->write(answer);
        most = std::max(most, held->bytesToWrite());
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!held || held->state() == QAbstractSocket::UnconnectedState);
    QVERIFY2(most <= bounds.queue, qPrintable(QString::number(most)));
    QCOMPARE(gate.cutForQueue(), 1);
    QCOMPARE(gate.cutForFrames(), 0);
    ReportAttack("a client that never reads, answered without end");
}

// A client with the link that pings without end: the pongs waiting for it
// stay bounded, and it is cut off within a moment, while the clock is paused
// or between rounds (nothing else is sent then), whether it reads them or not;
// a page that reads follows on.
void ScoreboardServerTest::aClientFloodingPingsIsCutOff_data()
{
    QTest::addColumn<bool>("reads");
    QTest::newRow("never reading") << false;
    QTest::newRow("reading every pong") << true;
}

void ScoreboardServerTest::aClientFloodingPingsIsCutOff()
{
    QFETCH(bool, reads);
    Follower reader(ownOrigin(), updates());
    QTRY_COMPARE(reader.scenes.size(), 1);
    QTcpSocket flooder;
    if (!reads)
        flooder.setReadBufferSize(1024);
    flooder.connectToHost(QHostAddress::LocalHost, m_port + 1);
    QVERIFY(flooder.waitForConnected(3000));
    flooder.write(handshake(m_port + 1, ownOrigin()));
    QTRY_COMPARE(m_server->pages(), 2);
    ConnectionGate* gate = m_server->updatesGate();

    const QByteArray pings = pingFrame().repeated(200);
    qint64 most = 0;
    QElapsedTimer flooding;
    flooding.start();
    while (flooder.state() == QAbstractSocket::ConnectedState && flooding.elapsed() < 5000) {
        if (flooder.bytesToWrite() < 1024 * 1024)
            flooder.write(pings);
        QCoreApplication::processEvents();
        if (reads)
            flooder.readAll();
        most = std::max(most, mostWaiting(gate));
    }
    QVERIFY2(flooding.elapsed() < 3000, "the flooding client was not cut off");
    QVERIFY2(most <= kPageQueueBound, qPrintable(QString::number(most)));
    QCOMPARE(gate->cutForFrames() + gate->cutForQueue(), 1);
    if (reads) // what it sent, not what waited for it
        QCOMPARE(gate->cutForFrames(), 1);
    QTRY_COMPARE(m_server->pages(), 1);
    m_show->run(StartRound);
    const qint64 last = qint64(m_show->feed().published());
    QTRY_COMPARE(reader.scenes.last().value("number").toInteger(), last);
    QVERIFY(!reader.closed);
    ReportAttack("a page with the link flooding pings");
}

// Connections that never show the key, to either port, from this computer
// or from one other, keep to a budget of their own: the room's pages still
// load, and pages connect and reconnect.
void ScoreboardServerTest::connectionsWithoutTheKeyLeaveRoomForPages_data()
{
    QTest::addColumn<bool>("updates"); // the updates' port, or the pages'
    QTest::addColumn<int>("halfOpen");
    QTest::addColumn<QString>("from"); // the address the half-open connections come from
    QTest::newRow("page requests never finished") << false << 40 << "127.0.0.1";
    QTest::newRow("page requests never finished, from another computer") << false << 40 << "127.0.0.2";
    QTest::newRow("handshakes never begun") << true << 300 << "127.0.0.1";
    QTest::newRow("handshakes never begun, from another computer") << true << 300 << "127.0.0.2";
}

void ScoreboardServerTest::connectionsWithoutTheKeyLeaveRoomForPages()
{
    QFETCH(bool, updates);
    QFETCH(int, halfOpen);
    QFETCH(QString, from);
    // Long enough that none of them is cut off for its time during the test.
    m_server->setPatience(20000, 20000);
    QVERIFY(m_server->start({ScoreboardReach::ThisComputer, m_port, kKey}));
    Follower before(ownOrigin(), this->updates());
    QTRY_COMPARE(before.scenes.size(), 1);

    ConnectionGate* gate = updates ? m_server->updatesGate() : m_server->pageGate();
    const quint16 port = updates ? m_port + 1 : m_port;
    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int i = 0; i < halfOpen; ++i) {
        auto socket = std::make_unique<QTcpSocket>();
        QVERIFY(socket->bind(QHostAddress(from)));
        socket->connectToHost(QHostAddress::LocalHost, port);
        if (!updates) // a request begun and never ended
            QObject::connect(socket.get(), &QTcpSocket::connected, socket.get(),
                             [raw = socket.get(), this] { raw->write("GET /?key=" + kKey + " HTTP/1.1\r\n"); });
        idle.push_back(std::move(socket));
    }
    const int held = std::min(halfOpen, from == QLatin1String("127.0.0.1")
                                            ? gate->bounds().unproven
                                            : gate->bounds().unprovenPerAddress);
    QTRY_COMPARE_WITH_TIMEOUT(gate->openConnections() - (updates ? 1 : 0), held, 10000);
    QTest::qWait(200);
    QCOMPARE(gate->openConnections() - (updates ? 1 : 0), held);

    if (updates) {
        // New pages, and one that reconnects.
        std::vector<std::unique_ptr<Follower>> pages;
        for (int i = 0; i < 10; ++i)
            pages.push_back(std::make_unique<Follower>(ownOrigin(), this->updates()));
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(pages.begin(), pages.end(),
                                             [](const auto& page) { return page->scenes.size() == 1; }),
                                 10000);
        before.socket->close();
        QTRY_COMPARE(m_server->pages(), 10);
        Follower again(ownOrigin(), this->updates());
        QTRY_COMPARE(again.scenes.size(), 1);
        QCOMPARE(m_server->pages(), 11);
    } else {
        for (int i = 0; i < 12; ++i) {
            const QByteArray reply = exchange(m_port, get("/?key=" + kKey, host()));
            QVERIFY2(reply.startsWith("HTTP/1.1 200"), qPrintable(QStringLiteral("load %1: ").arg(i) + reply.left(60)));
        }
        QVERIFY(!before.closed);
    }
    // Never more than the budget of the unproven.
    QVERIFY(gate->openConnections() <= gate->bounds().unproven + (updates ? m_server->pages() : 0));
    ReportAttack("connections without the key crowding the pages");
}

QTEST_GUILESS_MAIN(ScoreboardServerTest)

#include "test_scoreboard_server.moc"
