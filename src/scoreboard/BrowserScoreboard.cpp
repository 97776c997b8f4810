// The browser scoreboard as the program keeps it.
#include "scoreboard/BrowserScoreboard.h"

#include "files/ProgramSettings.h"
#include "scoreboard/PagePictureFiles.h"
#include "scoreboard/ScoreboardWindow.h"

#include <QAction>
#include <QWidget>

namespace {

const QString kServe = QStringLiteral("BrowserScoreboard/serve");
const QString kReach = QStringLiteral("BrowserScoreboard/reach");
const QString kPort = QStringLiteral("BrowserScoreboard/port");
const QString kKey = QStringLiteral("BrowserScoreboard/key");
const QString kNetwork = QStringLiteral("network");

} // namespace

BrowserScoreboard::BrowserScoreboard(QWidget* mainWindow, QAction* item, ShowFeed& feed,
                                     std::function<ShowSnapshot()> snapshotNow)
    : ScoreboardChoices(mainWindow), m_mainWindow(mainWindow),
      m_server(new ScoreboardServer(feed, std::move(snapshotNow), this))
{
    const auto settings = ProgramSettings();
    m_wanted = settings->value(kServe, false).toBool();
    m_place.reach = settings->value(kReach).toString() == kNetwork ? ScoreboardReach::Network
                                                                   : ScoreboardReach::ThisComputer;
    const int port = settings->value(kPort, int(kScoreboardPort)).toInt();
    m_place.port = port >= 1 && port < 65535 ? quint16(port) : kScoreboardPort;
    m_place.key = settings->value(kKey).toString().toLatin1();
    connect(item, &QAction::triggered, this, &BrowserScoreboard::openWindow);
    connect(m_server, &ScoreboardServer::pagesChanged, this, &BrowserScoreboard::changed);
    connect(m_server, &ScoreboardServer::problemChanged, this, &BrowserScoreboard::changed);
    connect(m_server, &ScoreboardServer::linksChanged, this, &BrowserScoreboard::changed);
    if (m_wanted)
        apply();
}

BrowserScoreboard::~BrowserScoreboard()
{
    delete m_window;
}

void BrowserScoreboard::openWindow()
{
    if (!m_window)
        m_window = new ScoreboardWindow(*this, m_mainWindow);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void BrowserScoreboard::remember() const
{
    const auto settings = ProgramSettings();
    settings->setValue(kServe, m_wanted);
    settings->setValue(kReach, m_place.reach == ScoreboardReach::Network ? kNetwork : QStringLiteral("thiscomputer"));
    settings->setValue(kPort, int(m_place.port));
    if (!m_place.key.isEmpty())
        settings->setValue(kKey, QString::fromLatin1(m_place.key));
}

void BrowserScoreboard::apply()
{
    if (m_wanted) {
        // The links keep their key from one evening to the next, so that pages
        // left open find the program again after it starts anew.
        if (!ScoreboardAccess::IsKey(m_place.key)) {
            m_place.key = ScoreboardAccess::NewKey();
            remember();
        }
        // Drawn when first served, not at every start of the program.
        if (!m_server->hasPictures())
            m_server->setPictures(DrawPagePictures());
        m_server->start(m_place);
    } else {
        m_server->stop();
    }
    emit changed();
}

void BrowserScoreboard::setServing(bool on)
{
    m_wanted = on;
    remember();
    apply();
}

void BrowserScoreboard::setReach(ScoreboardReach reach)
{
    if (reach == m_place.reach)
        return;
    m_place.reach = reach;
    remember();
    if (m_wanted)
        apply();
    else
        emit changed();
}

void BrowserScoreboard::setPort(quint16 port)
{
    if (port == m_place.port && (m_server->serving() || !m_wanted))
        return;
    m_place.port = port;
    remember();
    if (m_wanted)
        apply();
    else
        emit changed();
}

void BrowserScoreboard::newLinks()
{
    m_place.key = ScoreboardAccess::NewKey();
    remember();
    if (m_wanted)
        apply();
    else
        emit changed();
}
