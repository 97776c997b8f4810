// The pages' updates: a WebSocket server on a port of its own, behind a
// connection gate. A page whose Origin is not one of the scoreboard's own
// pages is refused during the handshake; one whose link key is wrong is closed
// before it is sent anything. Each page is sent the whole scene when it
// connects and every change after. A page that stops reading is dropped
// before what waits for it passes a bound. Pages send nothing that is read;
// the frames they send are counted by the gate's connection, which closes a
// page that sends faster than any page would.
#pragma once

#include "web/ScoreboardAccess.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class ConnectionGate;
class QHostAddress;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

inline constexpr qint64 kPageQueueBound = 256 * 1024;
// Frames a page may send in a second: a page sends none but its close.
inline constexpr int kPageFramesPerSecond = 100;

class PageSockets : public QObject {
    Q_OBJECT
public:
    PageSockets(const ScoreboardAccess& access, int handshakeMs, QObject* parent = nullptr);
    ~PageSockets() override;

    // Takes the connections a listening gate lets in.
    void serve(ConnectionGate* gate);

    // The scene as it stands, sent to every page and kept for pages to come.
    void send(const QByteArray& sceneJson);

    int pages() const { return int(m_pages.size()); }
    // Whether a connection of the gate carries one of the pages.
    bool carriesPage(const QTcpSocket& socket) const;
    // Pages refused or dropped since serving began.
    int refusedOrigins() const { return m_refusedOrigins; }
    int refusedKeys() const { return m_refusedKeys; }
    int droppedSlow() const { return m_droppedSlow; }

signals:
    void pagesChanged(int pages);

private:
    void takePages();
    void drop(QWebSocket* page);
    bool deliver(QWebSocket* page);
    void noteFrame(const QWebSocket* page);
    static QString placeOf(const QHostAddress& address, quint16 port);

    ScoreboardAccess m_access;
    QWebSocketServer* m_server;
    QPointer<ConnectionGate> m_gate;
    QList<QWebSocket*> m_pages;
    // Where each page's connection comes from, for the gate's question.
    QHash<const QWebSocket*, QString> m_placeOf;
    QSet<QString> m_places;
    // Sent as binary frames of UTF-8 JSON: the same bytes for every page,
    // never converted again.
    QByteArray m_latest;
    int m_refusedOrigins = 0;
    int m_refusedKeys = 0;
    int m_droppedSlow = 0;
};
