// The copy already running over a data folder, reached from a later start.
#include "app/RunningCopy.h"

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
// A later start's questions, and the running copy's answers. A copy of an
// earlier version answers every knock with "raised" at once.
const QByteArray kRaise = "raise\n";
const QByteArray kRaised = "raised\n";
const QByteArray kThere = "there?\n";
const QByteArray kHere = "here\n";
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
        connect(knock, &QLocalSocket::disconnected, knock, &QObject::deleteLater);
        connect(knock, &QLocalSocket::readyRead, this, [this, knock] { hear(knock); });
        // A knock that says nothing goes after a while.
        QTimer::singleShot(5000, knock, [knock] { knock->abort(); });
        if (knock->bytesAvailable() > 0)
            hear(knock);
    }
}

void RunningCopy::hear(QLocalSocket* knock)
{
    if (!knock->canReadLine()) {
        if (knock->bytesAvailable() > 64)
            knock->abort();
        return;
    }
    const QByteArray question = knock->readLine(64);
    if (question == kRaise) {
        raiseWindow();
        knock->write(kRaised);
    } else if (question == kThere) {
        knock->write(kHere);
    }
    knock->flush();
    knock->disconnectFromServer();
}

void RunningCopy::raiseWindow()
{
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
}

bool RunningCopy::ask(const QString& dataFolder, const QByteArray& question, int waitMs)
{
    QLocalSocket socket;
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
    socket.connectToServer(serverName(dataFolder));
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(question);
    socket.flush();
    QByteArray heard;
    while (!heard.contains('\n') && socket.waitForReadyRead(waitMs))
        heard += socket.readAll();
    heard += socket.readAll();
    return heard.startsWith(question == kRaise ? kRaised : kHere) || heard.startsWith(kRaised);
}

bool RunningCopy::bringToFront(const QString& dataFolder, int waitMs)
{
    return ask(dataFolder, kRaise, waitMs);
}

bool RunningCopy::answers(const QString& dataFolder, int waitMs)
{
    // A copy that has just taken the lock listens a moment later.
    const QDeadlineTimer deadline(waitMs);
    do {
        if (ask(dataFolder, kThere, int(std::max<qint64>(deadline.remainingTime(), 200))))
            return true;
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return false;
}
