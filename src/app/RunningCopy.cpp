// The copy already running over a data folder, reached from a later start.
#include "app/RunningCopy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QWidget>

#include <unistd.h>

namespace {
const QByteArray kRaised = "raised\n";
} // namespace

RunningCopy::RunningCopy(const QString& dataFolder)
{
    m_server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
    connect(&m_server, &QLocalServer::newConnection, this, &RunningCopy::answer);
    // Only one copy runs over a data folder, so a name still taken belongs to
    // no one that matters here; without the socket, later starts just cannot
    // bring this window forward.
    m_server.listen(serverName(dataFolder));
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
    socket.connectToServer(serverName(dataFolder));
    if (!socket.waitForConnected(waitMs))
        return false;
    QByteArray heard;
    while (heard.size() < kRaised.size() && socket.waitForReadyRead(waitMs))
        heard += socket.readAll();
    return heard.startsWith(kRaised);
}
