// The scoreboard's pages over HTTP: the one file that speaks to QHttpServer.
#include "web/ScoreboardHttp.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <QUrlQuery>

ScoreboardHttp::ScoreboardHttp(const QStringList& paths, Answer answer, QObject* parent)
    : QObject(parent), m_server(new QHttpServer(this))
{
    for (const QString& path : paths) {
        // Each path gets its own GET route, and the route's path, not the URL's, is what the
        // request carries; the key comes from the query and the Host header is passed as sent.
        m_server->route(path, QHttpServerRequest::Method::Get,
                        [path, answer](const QHttpServerRequest& request) {
                            const PageRequest asked{
                                path, QUrlQuery(request.url()).queryItemValue(QStringLiteral("key")).toLatin1(),
                                request.value(QByteArrayLiteral("Host"))};
                            PageReply reply = answer(asked);
                            // The reply's integer status is cast straight to a status code, and
                            // its headers are set one by one after the body.
                            QHttpServerResponse response(reply.type, reply.body,
                                                         QHttpServerResponse::StatusCode(reply.status));
                            for (auto& [name, value] : reply.headers)
                                response.setHeader(name, value);
                            return response;
                        });
    }
}

ScoreboardHttp::~ScoreboardHttp() = default;

bool ScoreboardHttp::serve(QTcpServer* listening)
{
    // A null server, or one not yet listening, is left untouched and false is returned.
    if (!listening || !listening->isListening())
        return false;
    m_server->bind(listening);
    return true;
}
