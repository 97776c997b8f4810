// The copy already running over a data folder, reached from a later start.
#include "app/RunningCopy.h"

#include "app/FirstFrame.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {
const QByteArray kRaised = "raised\n";
// How often a later start knocks again while the running copy is starting up.
constexpr int kKnockAgainMs = 20;
} // namespace

RunningCopy::RunningCopy(const QString& dataFolder) : m_name(serverName(dataFolder))
{
    m_server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&m_server, &QLocalServer::newConnection, this, &RunningCopy::answer);
    // The first time the program waits for the quiz master: a start-up
    // message's own loop, or the program's once the window is shown.
    QTimer::singleShot(0, this, [this] {
        if (m_window)
            FirstFrame::after(m_window, [this] { listen(); });
        else
            listen();
    });
}

void RunningCopy::setWindow(QWidget* window)
{
    m_window = window;
    // A window already on the screen is answered for at once.
    if (!listening() && window->isVisible())
        FirstFrame::after(window, [this] { listen(); });
}

void RunningCopy::listen()
{
    if (listening())
        return;
    // Only one copy runs over a data folder, so a name still taken belongs to
    // no one that matters here; without the socket, later starts just cannot
    // bring this window forward.
    m_server.listen(m_name);
}

QString RunningCopy::serverName(const QString& dataFolder)
{
    const QByteArray folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath()).toUtf8();
    return QStringLiteral("quandrel-%1-%2")
        .arg(::getuid())
        .arg(QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24)));
}

void RunningCopy::answer()
{
    while (QLocalSocket* knock = m_server.nextPendingConnection()) {
        if (m_window) {
            if (m_window->isMinimized())
                m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
            m_window->show();
            m_window->raise();
            m_window->activateWindow();
        }
        // A prompt or message open over the window stays on top of it.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->raise();
            modal->activateWindow();
        }
        knock->write(kRaised);
        knock->flush();
        connect(knock, &QLocalSocket::disconnected, knock, &QObject::deleteLater);
        knock->disconnectFromServer();
    }
}

bool RunningCopy::bringToFront(const QString& dataFolder, int waitMs)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    const QString name = serverName(dataFolder);
    // A copy that holds the lock but is still starting up listens a moment later.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(std::min<qint64>(kKnockAgainMs, deadline.remainingTime()));
    }
    QByteArray heard;
    while (heard.size() < kRaised.size() && socket.waitForReadyRead(waitMs))
        heard += socket.readAll();
    return heard.startsWith(kRaised);
}
