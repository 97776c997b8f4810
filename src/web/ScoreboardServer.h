// The browser scoreboard's server: the pages on one port and their updates on
// the next, for this computer alone or for the network, following the show's
// feed while it serves. Read-only: nothing that arrives changes the show.
#pragma once

#include "feed/ShowSnapshot.h"
#include "web/ConnectionGate.h"
#include "web/PageExchange.h"
#include "web/PageScene.h"
#include "web/ScoreboardAccess.h"
#include "web/ScoreboardService.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class PageSockets;
class ScoreboardHttp;
class ScoreboardPages;
class QTimer;
class ShowFeed;

inline constexpr int kAddressFollowMs = 5000;    // this computer's addresses read again for the links
// Of those under way, from one computer on the network (this one's own have
// no bound of their own).
inline constexpr int kScoreboardRequestsPerAddress = 8;
inline constexpr int kScoreboardHandshakesPerAddress = 16;

class ScoreboardServer : public QObject, public ScoreboardService {
    Q_OBJECT
public:
    ScoreboardServer(ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow, QObject* parent = nullptr);
    ~ScoreboardServer() override;

    // Serves at the place (stopping first if it serves); false when it cannot,
    // with the reason in problem(): a port in use, most often. While it
    // serves, problem() says what keeps pages from following, if anything.
    bool start(const ScoreboardPlace& place) override;
    void stop() override;

    bool serving() const override { return bool(m_http); }
    QString problem() const override { return m_problem; }
    QUrl scoreboardLink() const override;
    QUrl overlayLink() const override;
    quint16 pagePort() const override { return m_place.port; }
    quint16 updatesPort() const override { return quint16(m_place.port + 1); }
    void whenChanged(std::function<void()> call) override;

    // How long a page request may hold its connection, and a page its
    // handshake, before either is cut off; from the next start on.
    void setPatience(int requestMs, int handshakeMs);
    // Where this computer's addresses are read from on the network (the
    // system's interfaces unless set), and how often they are read again for
    // the links; from the next start on.
    void setAddressSource(MachineAddresses::Source source, int followMs = kAddressFollowMs);
    // The pictures the pages show; from the next start on.
    void setPictures(const PagePictures& pictures) override { m_pictures = pictures; }
    bool hasPictures() const override { return !m_pictures.logo.isEmpty(); }

    // Pages connected now; what has been refused or dropped (for the tests).
    int pages() const override;
    PageSockets* sockets() const { return m_sockets; }
    ConnectionGate* pageGate() const { return m_pageGate; }
    ConnectionGate* updatesGate() const { return m_updatesGate; }

signals:
    void servingChanged(bool serving);
    void pagesChanged(int pages);
    void problemChanged();
    // This computer's address on the network has changed, and the links with it.
    void linksChanged();

private:
    void follow(const ShowSnapshot& shot, quint64 number);
    void send(const ShowSnapshot& shot, quint64 number);

    ShowFeed& m_feed;
    std::function<ShowSnapshot()> m_snapshotNow;
    ScoreboardPlace m_place;
    ScoreboardAccess m_access;
    QString m_problem;
    std::unique_ptr<ScoreboardPages> m_pages;
    PagePictures m_pictures;
    PageScene m_scene;
    ScoreboardHttp* m_http = nullptr;
    PageSockets* m_sockets = nullptr;
    QPointer<ConnectionGate> m_pageGate;
    QPointer<ConnectionGate> m_updatesGate;
    QMetaObject::Connection m_following;
    int m_requestMs = 10000;
    int m_handshakeMs = 5000;
    MachineAddresses::Source m_addressSource;
    int m_followMs = kAddressFollowMs;
    QTimer* m_addressWatch;
};
