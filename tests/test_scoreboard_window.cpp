// The Browser Scoreboard window on the real main window: its place in the View
// menu, its controls and their accessible names, serving off until turned on,
// the links shown while serving and copied by their buttons, the choices
// remembered and serving taken up again at the next start with the same
// links, the network reach, a port in use told in the window, New Links
// refusing the old ones, and the program still ending with the main window.
#include "support/AttackReport.h"
#include "support/FreePorts.h"
#include "support/ShowFixture.h"
#include "web/ScoreboardServer.h"
#include "scoreboard/BrowserScoreboard.h"
#include "scoreboard/ScoreboardWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace {

// A fresh object on each call reads the settings as the program has left them by then. It uses
// user scope under the same organisation and application name that main gives the program. Where
// Qt honours XDG_CONFIG_HOME, the file lies in the temporary folder that main sets up.
std::unique_ptr<QSettings> settings()
{
    return std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("quandrel"), QStringLiteral("quandrel"));
}

// The status line of the answer to a page request by `link` on this computer;
// empty when nothing listens, or nothing answers within a second.
QByteArray pageAnswer(const QString& link)
{
    // The port comes from the link itself. A link without one yields -1, which becomes an unusable
    // port, so nothing answers.
    const QUrl url(link);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(url.port()));
    // Removing scheme and authority leaves only the path and query, so the key in the query
    // reaches the server as the request target. Connection: close lets the socket end after one
    // reply.
    socket.write("GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.1\r\nHost: 127.0.0.1:"
                 + QByteArray::number(url.port()) + "\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    (void)QTest::qWaitFor([&] {
        reply += socket.readAll();
        return reply.contains("\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
    }, 1000);
    // Twelve bytes hold the protocol and the code alone, so "HTTP/1.1 200 OK\r\n" becomes
    // "HTTP/1.1 200". A reply cut short or missing gives fewer bytes, or none.
    return reply.left(12);
}

} // namespace

// QTest runs init before each slot and cleanup after it. Every test therefore starts with cleared
// settings and a newly shown main window.
class ScoreboardWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensFromTheViewMenu();
    void servesOnlyOnceTurnedOnAndShowsTheLinks();
    void choicesAreRememberedAndServingTakenUpAgain();
    void computersOnTheNetwork();
    void aPortInUseIsToldInTheWindow();
    void newLinksRefuseTheOldOnes();
    void keyIsTheUsersAlone_data();
    void keyIsTheUsersAlone();
    void programEndsWithTheMainWindow();

private:
    ScoreboardWindow* open();

    // Owns the whole program under test. Resetting it destroys the main window and its server,
    // which is how the tests stand in for quitting and starting again.
    std::unique_ptr<ShowFixture> m_show;
};

void ScoreboardWindowTest::init()
{
    // Clearing comes before the fixture is built, so a serve=true left by an earlier test cannot
    // make the new program start serving by itself.
    settings()->clear();
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
    // The window must be up, because a remembered choice to serve is only taken up once it is.
    m_show->show();
}

void ScoreboardWindowTest::cleanup()
{
    // Destroying the fixture stops any server, freeing its port before the next test picks one.
    m_show.reset();
}

ScoreboardWindow* ScoreboardWindowTest::open()
{
    // The window is made on demand by the menu action. A null result is handed back unchanged, so
    // the calling test fails on its own check.
    m_show->ui().browserscoreboard->trigger();
    ScoreboardWindow* window = m_show->window().scoreboard().window();
    if (window)
        (void)QTest::qWaitForWindowExposed(window);
    return window;
}

void ScoreboardWindowTest::opensFromTheViewMenu()
{
    MainControls& ui = m_show->ui();
    const QList<QAction*> items = ui.statistics->actions();
    // The expected order is: evening chart, then the scoreboard item straight after it, then a
    // separator, with the audience display as the last item of the menu.
    const qsizetype chart = items.indexOf(ui.eveningchart);
    QVERIFY(chart >= 0);
    QCOMPARE(items.at(chart + 1), ui.browserscoreboard);
    QVERIFY(items.at(chart + 2)->isSeparator());
    QCOMPARE(items.last(), ui.audiencedisplay);
    QCOMPARE(ui.browserscoreboard->text(), QStringLiteral("Browser Scoreboard..."));
    QCOMPARE(ui.browserscoreboard->objectName(), QStringLiteral("browserscoreboard"));

    ScoreboardWindow* window = open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Browser Scoreboard"));
    QCOMPARE(window->serveBox()->text(), QStringLiteral("Serve the scoreboard"));
    QCOMPARE(window->thisComputer()->text(), QStringLiteral("This computer only"));
    QCOMPARE(window->network()->text(), QStringLiteral("Computers on this network"));
    QCOMPARE(window->scoreboardLink()->accessibleName(), QStringLiteral("scoreboard link"));
    QCOMPARE(window->overlayLink()->accessibleName(), QStringLiteral("overlay link"));
    QCOMPARE(window->copyScoreboard()->text(), QStringLiteral("Copy"));
    QCOMPARE(window->copyOverlay()->text(), QStringLiteral("Copy"));
    QCOMPARE(window->copyScoreboard()->accessibleName(), QStringLiteral("Copy scoreboard link"));
    QCOMPARE(window->copyOverlay()->accessibleName(), QStringLiteral("Copy overlay link"));
    QCOMPARE(window->portBox()->accessibleName(), QStringLiteral("port"));
    QCOMPARE(window->status()->accessibleName(), QStringLiteral("scoreboard status"));
    // Once more: the same window, brought forward.
    m_show->ui().browserscoreboard->trigger();
    // A second trigger must reuse the window it made before, not open a second one.
    QCOMPARE(m_show->window().scoreboard().window(), window);
}

void ScoreboardWindowTest::servesOnlyOnceTurnedOnAndShowsTheLinks()
{
    ScoreboardWindow* window = open();
    // Off until the quiz master turns it on, for this computer, on the fixed port.
    QVERIFY(!window->serveBox()->isChecked());
    QVERIFY(window->thisComputer()->isChecked());
    QCOMPARE(window->portBox()->value(), int(kScoreboardPort));
    QVERIFY(!m_show->window().scoreboard().server().serving());
    QVERIFY(window->scoreboardLink()->text().isEmpty());
    QVERIFY(!window->copyScoreboard()->isEnabled());
    QCOMPARE(window->status()->text(), QStringLiteral("Not serving."));

    // A free port, so the test never depends on the fixed default port being unused on this
    // machine.
    const quint16 port = FreePortPair();
    window->portBox()->setValue(port);
    // Choosing a port while the box is unticked must not start anything.
    QVERIFY(!m_show->window().scoreboard().server().serving());
    window->serveBox()->click();
    // Serving starts within the click itself; no waiting is needed before checking it or reading
    // the links.
    QVERIFY(m_show->window().scoreboard().server().serving());
    const QUrl scoreboard(window->scoreboardLink()->text());
    const QUrl overlay(window->overlayLink()->text());
    QCOMPARE(scoreboard.host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(scoreboard.port(), int(port));
    QCOMPARE(scoreboard.path(), QStringLiteral("/"));
    QCOMPARE(overlay.path(), QStringLiteral("/overlay"));
    const QString key = QUrlQuery(scoreboard).queryItemValue(QStringLiteral("key"));
    QVERIFY(ScoreboardAccess::IsKey(key.toLatin1()));
    // One key serves both pages, so the overlay link carries the same key value as the scoreboard
    // link.
    QCOMPARE(QUrlQuery(overlay).queryItemValue(QStringLiteral("key")), key);
    // Only the start of the status is fixed, so text after it may vary.
    QVERIFY(window->status()->text().startsWith(QStringLiteral("Serving on port %1 to this computer only.").arg(port)));
    // Selectable, not editable.
    QVERIFY(window->scoreboardLink()->isReadOnly());

    window->copyScoreboard()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), scoreboard.toString());
    window->copyOverlay()->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), overlay.toString());

    // Turned off: nothing listens any more.
    window->serveBox()->click();
    QVERIFY(!m_show->window().scoreboard().server().serving());
    QVERIFY(window->overlayLink()->text().isEmpty());
    QTcpServer probe;
    // Listening succeeds here only if the scoreboard server has let the port go.
    QVERIFY(probe.listen(QHostAddress::LocalHost, port));
}

void ScoreboardWindowTest::choicesAreRememberedAndServingTakenUpAgain()
{
    ScoreboardWindow* window = open();
    const quint16 port = FreePortPair();
    window->portBox()->setValue(port);
    window->serveBox()->click();
    const QString link = window->scoreboardLink()->text();
    // Both choices are written as soon as the box is clicked, before any restart.
    QCOMPARE(settings()->value(QStringLiteral("BrowserScoreboard/serve")).toBool(), true);
    QCOMPARE(settings()->value(QStringLiteral("BrowserScoreboard/port")).toInt(), int(port));

    // The program starts again: once its window is up it serves by itself,
    // nobody asking, with the same links, for pages left open to find.
    m_show.reset();
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
    m_show->show();
    QElapsedTimer waited;
    waited.start();
    QByteArray answered;
    // Tries for up to ten seconds, each attempt waiting at most one second, with a pause of 50 ms
    // between attempts. Only "HTTP/1.1 200" ends the loop early, which means the old link's key
    // was accepted.
    while ((answered = pageAnswer(link)) != "HTTP/1.1 200" && waited.elapsed() < 10000)
        QTest::qWait(50);
    QCOMPARE(answered, QByteArray("HTTP/1.1 200"));
    QVERIFY(m_show->window().scoreboard().server().serving());
    // The restarted server must give out exactly the old link, key included.
    QCOMPARE(m_show->window().scoreboard().server().scoreboardLink().toString(), link);
    window = open();
    QVERIFY(window->serveBox()->isChecked());
    QCOMPARE(window->portBox()->value(), int(port));
    QCOMPARE(window->scoreboardLink()->text(), link);

    // Turned off, it stays off at the next start.
    window->serveBox()->click();
    m_show.reset();
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee"}));
    // With "off" remembered, the new program does not serve on its own.
    QVERIFY(!m_show->window().scoreboard().server().serving());
}

void ScoreboardWindowTest::computersOnTheNetwork()
{
    ScoreboardWindow* window = open();
    const quint16 port = FreePortPair();
    window->portBox()->setValue(port);
    window->serveBox()->click();
    window->network()->click();
    // The cast gives access to pageGate, which the address checks below need.
    auto& server = static_cast<ScoreboardServer&>(m_show->window().scoreboard().server());
    QVERIFY2(server.serving(), qPrintable(window->status()->text()));
    // Any means the pages listen on every interface of this computer, not just loopback.
    QCOMPARE(server.pageGate()->serverAddress(), QHostAddress(QHostAddress::Any));
    QCOMPARE(settings()->value(QStringLiteral("BrowserScoreboard/reach")).toString(), QStringLiteral("network"));
    QVERIFY(window->status()->text().contains(QStringLiteral("computers on this network")));
    // The link names this computer as the network knows it.
    QCOMPARE(QUrl(window->scoreboardLink()->text()).host(), server.scoreboardLink().host());

    window->thisComputer()->click();
    // Going back to this computer only rebinds to loopback while serving continues.
    QCOMPARE(server.pageGate()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(QUrl(window->scoreboardLink()->text()).host(), QStringLiteral("127.0.0.1"));
}

void ScoreboardWindowTest::aPortInUseIsToldInTheWindow()
{
    ScoreboardWindow* window = open();
    const quint16 port = FreePortPair();
    QTcpServer other;
    // Holding the port here makes the scoreboard's start fail with the port in use.
    QVERIFY(other.listen(QHostAddress::LocalHost, port));
    window->portBox()->setValue(port);
    window->serveBox()->click();
    QVERIFY(!m_show->window().scoreboard().server().serving());
    // The box is unticked again, so the window never shows serving when it is not.
    QVERIFY(!window->serveBox()->isChecked());
    QCOMPARE(window->status()->text(),
             QStringLiteral("Port %1 (the pages) is in use by another program: choose another port.").arg(port));
    QVERIFY(window->scoreboardLink()->text().isEmpty());

    // Another port: it serves there at once.
    const quint16 free = FreePortPair();
    window->portBox()->setValue(free);
    // Changing the port after a refused start tries again straight away, with no further click.
    QVERIFY(m_show->window().scoreboard().server().serving());
    QVERIFY(window->serveBox()->isChecked());
    QCOMPARE(QUrl(window->scoreboardLink()->text()).port(), int(free));
}

void ScoreboardWindowTest::newLinksRefuseTheOldOnes()
{
    ScoreboardWindow* window = open();
    const quint16 port = FreePortPair();
    window->portBox()->setValue(port);
    window->serveBox()->click();
    const QString old = window->scoreboardLink()->text();
    QCOMPARE(window->newLinks()->text(), QStringLiteral("New Links"));
    window->newLinks()->click();
    QVERIFY(m_show->window().scoreboard().server().serving());
    const QString fresh = window->scoreboardLink()->text();
    QVERIFY(fresh != old);
    // The overlay link takes the same new key as the scoreboard link.
    QCOMPARE(QUrlQuery(QUrl(window->overlayLink()->text())).queryItemValue(QStringLiteral("key")),
             QUrlQuery(QUrl(fresh)).queryItemValue(QStringLiteral("key")));
    // The new key replaces the stored one, so a restart gives out the new links.
    QCOMPARE(settings()->value(QStringLiteral("BrowserScoreboard/key")).toString(),
             QUrlQuery(QUrl(fresh)).queryItemValue(QStringLiteral("key")));
    // The server takes the new key and no longer the old one.
    const auto answer = [port](const QString& link) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write("GET " + QUrl(link).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)
                     + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n\r\n");
        QByteArray reply;
        (void)QTest::qWaitFor([&] { return (reply += socket.readAll()).contains("\r\n"); }, 5000);
        return reply.left(12);
    };
    // The old key is answered with 403, not ignored, while the server keeps serving.
    QCOMPARE(answer(old), QByteArray("HTTP/1.1 403"));
    QCOMPARE(answer(fresh), QByteArray("HTTP/1.1 200"));
}

// The settings file holds the links' key: others on this computer may not
// read it, whether the file is new or an earlier version left it open.
void ScoreboardWindowTest::keyIsTheUsersAlone_data()
{
    QTest::addColumn<bool>("leftOpen");
    QTest::newRow("new") << false;
    QTest::newRow("left open to others") << true;
}

void ScoreboardWindowTest::keyIsTheUsersAlone()
{
    QFETCH(bool, leftOpen);
    // The path is read before the fixture is reset. The reset also writes out anything the program
    // still holds.
    const QString path = settings()->fileName();
    m_show.reset();
    // With the file removed, the "new" row starts without any settings file.
    QFile::remove(path);
    if (leftOpen) {
        // An existing file without a key, set readable by group and others.
        WriteBytes(path, "[BrowserScoreboard]\nport=8470\n");
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::ReadOther));
    }
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee"}));
    m_show->show();
    ScoreboardWindow* window = open();
    window->portBox()->setValue(FreePortPair());
    window->serveBox()->click();
    QVERIFY(m_show->window().scoreboard().server().serving());
    QVERIFY(ReadBytes(path).contains("key="));
    // Only the owner may read or write. QFile also reports the User flags when the current user
    // owns the file.
    QCOMPARE(QFile::permissions(path), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    ReportAttack("the links' key read by other users");
}

void ScoreboardWindowTest::programEndsWithTheMainWindow()
{
    ScoreboardWindow* window = open();
    window->portBox()->setValue(FreePortPair());
    window->serveBox()->click();
    QVERIFY(m_show->window().scoreboard().server().serving());
    // The program must end by the usual rule, when the last window closes, even with the
    // scoreboard still serving.
    QVERIFY(QApplication::quitOnLastWindowClosed());
    // Queued so the close happens inside the event loop started below.
    QTimer::singleShot(0, &m_show->window(), [this] { m_show->window().close(); });
    // Were the window to keep the program alive, this ends the loop instead.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(3); });
    // Zero only if closing the main window ended the loop. The fallback timer exits with 3, which
    // fails the check.
    QCOMPARE(QApplication::exec(), 0);
}

int main(int argc, char** argv)
{
    // Settings of its own, never the user's.
    QTemporaryDir config;
    // Set before QApplication exists, so every QSettings built later, by the program or by
    // settings(), uses the temporary folder. That folder is removed when main returns.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // The same name settings() passes, so the test reads the file the program writes.
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    ScoreboardWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_scoreboard_window.moc"
