// The browser scoreboard as the program keeps it.
#include "scoreboard/BrowserScoreboard.h"

#include "files/ProgramSettings.h"
#include "scoreboard/ScoreboardModule.h"
#include "scoreboard/PagePictureFiles.h"
#include "scoreboard/ScoreboardWindow.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// The settings keys. remember() writes all four and choices() reads all four, so both must use the
// same key strings or stored choices are lost.
const QString kServe = QStringLiteral("BrowserScoreboard/serve");
const QString kReach = QStringLiteral("BrowserScoreboard/reach");
const QString kPort = QStringLiteral("BrowserScoreboard/port");
const QString kKey = QStringLiteral("BrowserScoreboard/key");
// Only this stored reach reads as Network. Any other value, or none at all, reads as ThisComputer.
const QString kNetwork = QStringLiteral("network");

// Serving is taken up again at the latest this long after start-up, should
// the main window not be painted before (kept off the screen, say).
constexpr int kLatestTakeUpMs = 1000;

} // namespace

// Anything may take up serving first: opening the window from the menu item, the main window's
// first paint caught by the filter, or the timer after kLatestTakeUpMs. takeUp() acts only the
// first time, so whichever comes later does nothing.
BrowserScoreboard::BrowserScoreboard(QWidget* mainWindow, QAction* item, ShowFeed& feed,
                                     std::function<ShowSnapshot()> snapshotNow)
    : ScoreboardChoices(mainWindow), m_mainWindow(mainWindow), m_feed(feed), m_snapshotNow(std::move(snapshotNow))
{
    connect(item, &QAction::triggered, this, &BrowserScoreboard::openWindow);
    mainWindow->installEventFilter(this);
    QTimer::singleShot(kLatestTakeUpMs, this, &BrowserScoreboard::takeUp);
}

BrowserScoreboard::~BrowserScoreboard()
{
    // The window goes first, since it reaches the server through this object. m_window is a
    // QPointer, so it is null, and the delete does nothing, once the window has been destroyed
    // elsewhere.
    delete m_window;
    m_server.reset();
}

bool BrowserScoreboard::eventFilter(QObject* watched, QEvent* event)
{
    // The main window's own paint event opens its first frame; the queued
    // call runs once the whole frame has been painted.
    if (watched == m_mainWindow && event->type() == QEvent::Paint) {
        // The filter comes off at the first paint, so at most one takeUp() is queued and later
        // paints go unwatched.
        m_mainWindow->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &BrowserScoreboard::takeUp, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// The settings are read on the first call only and kept in the mutable m_choices. Later changes
// live there and reach the settings through remember().
const BrowserScoreboard::Choices& BrowserScoreboard::choices() const
{
    if (!m_choices) {
        const auto settings = ProgramSettings();
        Choices read;
        read.wanted = settings->value(kServe, false).toBool();
        read.place.reach = settings->value(kReach).toString() == kNetwork ? ScoreboardReach::Network
                                                                          : ScoreboardReach::ThisComputer;
        const int port = settings->value(kPort, int(kScoreboardPort)).toInt();
        // Stored ports outside 1 to 65534 fall back to kScoreboardPort; a stored 0 or 70000, for
        // example, both give kScoreboardPort. 65535 is refused, which leaves room for the next
        // port, the one the window names for the pages' updates.
        read.place.port = port >= 1 && port < 65535 ? quint16(port) : kScoreboardPort;
        // An absent key reads as an empty array. Whether a key will do is decided in apply() by
        // IsScoreboardKey.
        read.place.key = settings->value(kKey).toString().toLatin1();
        m_choices = read;
    }
    return *m_choices;
}

BrowserScoreboard::Choices& BrowserScoreboard::choices()
{
    // The object itself is not const here, so casting const away from the cached choices is
    // allowed. It also shares the one lazy read.
    return const_cast<Choices&>(std::as_const(*this).choices());
}

void BrowserScoreboard::takeUp()
{
    // Callers are the queued call after the first paint, the timer, every setter, server() and
    // openWindow(). This flag lets only the first of them act.
    if (m_takenUp)
        return;
    m_takenUp = true;
    // Removing the filter here keeps a later first paint from queuing a call once something else
    // has taken up serving.
    m_mainWindow->removeEventFilter(this);
    // When the last run did not serve, nothing is loaded here; the server stays unloaded until
    // something asks for it.
    if (choices().wanted)
        apply();
}

ScoreboardService& BrowserScoreboard::server()
{
    if (!m_server) {
        // The library is loaded here and nowhere else. A server that cannot be loaded comes back
        // as one that never serves, never as null.
        m_server = ScoreboardModule::make(m_feed, m_snapshotNow);
        m_server->whenChanged([this] { emit changed(); });
    }
    // When takeUp() goes on to apply(), apply() calls server() again. That call finds m_server
    // already set and m_takenUp already true, so it neither reloads nor recurses further.
    takeUp();
    return *m_server;
}

void BrowserScoreboard::openWindow()
{
    // Taken up before the window exists, so the window's first refresh already sees the server
    // serving when it is to serve again.
    takeUp();
    // One window for the life of this object, unless it is destroyed, and it is a child of the
    // main window.
    if (!m_window)
        m_window = new ScoreboardWindow(*this, m_mainWindow);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void BrowserScoreboard::remember() const
{
    const Choices& chosen = choices();
    const auto settings = ProgramSettings();
    settings->setValue(kServe, chosen.wanted);
    settings->setValue(kReach, chosen.place.reach == ScoreboardReach::Network ? kNetwork
                                                                             : QStringLiteral("thiscomputer"));
    settings->setValue(kPort, int(chosen.place.port));
    // An empty key is never written, so it cannot overwrite a key already stored.
    if (!chosen.place.key.isEmpty())
        settings->setValue(kKey, QString::fromLatin1(chosen.place.key));
}

void BrowserScoreboard::apply()
{
    Choices& chosen = choices();
    // When serving is not wanted, a server that was never loaded is left unloaded rather than
    // loaded only to be stopped.
    if (chosen.wanted) {
        // The links keep their key from one evening to the next, so that pages
        // left open find the program again after it starts anew.
        if (!IsScoreboardKey(chosen.place.key)) {
            chosen.place.key = NewScoreboardKey();
            // The new key is stored at once, so the next start of the program reuses it.
            remember();
        }
        // Drawn when first served, not at every start of the program.
        ScoreboardService& served = server();
        if (!served.hasPictures())
            served.setPictures(DrawPagePictures());
        // What start() returns is not looked at here. The window learns the outcome from serving()
        // and problem() when it refreshes on changed.
        served.start(chosen.place);
    } else if (m_server) {
        m_server->stop();
    }
    // Emitted on both branches, so the window refreshes even when a start fails.
    emit changed();
}

void BrowserScoreboard::setServing(bool on)
{
    takeUp();
    choices().wanted = on;
    // Stored before apply(), so the choice stays remembered even if the start fails.
    remember();
    apply();
}

void BrowserScoreboard::setReach(ScoreboardReach reach)
{
    takeUp();
    Choices& chosen = choices();
    // An unchanged reach returns without emitting changed.
    if (reach == chosen.place.reach)
        return;
    chosen.place.reach = reach;
    remember();
    if (chosen.wanted)
        apply();
    else
        emit changed();
}

void BrowserScoreboard::setPort(quint16 port)
{
    takeUp();
    Choices& chosen = choices();
    // The same port is skipped only when the server already serves or serving is not wanted. If
    // serving is wanted but a start failed, say because the port was busy, setting the same port
    // again retries the start.
    if (port == chosen.place.port && ((m_server && m_server->serving()) || !chosen.wanted))
        return;
    chosen.place.port = port;
    remember();
    if (chosen.wanted)
        apply();
    else
        emit changed();
}

void BrowserScoreboard::newLinks()
{
    takeUp();
    Choices& chosen = choices();
    // The key is replaced even when not serving. It is stored now and used at the next start.
    chosen.place.key = NewScoreboardKey();
    remember();
    if (chosen.wanted)
        apply();
    else
        emit changed();
}
