// The scoreboard's pages over HTTP: the one file that speaks to QHttpServer,
// whose interface changes in later Qt versions. It answers GET for the fixed
// paths it is given, through one function; anything else is not found. It
// takes no WebSocket upgrade: the updates have a port of their own.
#pragma once

#include "web/PageExchange.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QHttpServer;
class QTcpServer;

class ScoreboardHttp : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<PageReply(const PageRequest&)>;

    ScoreboardHttp(const QStringList& paths, Answer answer, QObject* parent = nullptr);
    ~ScoreboardHttp() override;

    // Serves on a server already listening, which it then owns.
    bool serve(QTcpServer* listening);

private:
    QHttpServer* m_server;
};
