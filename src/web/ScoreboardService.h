// The browser scoreboard's server as the program sees it: a library of its own
// (with the network libraries it needs), loaded the first time the scoreboard
// is served or its window opened, so that they are not loaded at start-up. The
// library makes one with the function named by kScoreboardServiceMaker.
#pragma once

#include "web/PageExchange.h"
#include "web/ScoreboardPlace.h"

#include <QString>
#include <QUrl>

#include <functional>

class QObject;
class ShowFeed;
struct ShowSnapshot;

class ScoreboardService {
public:
    virtual ~ScoreboardService() = default;

    // Serves at the place (stopping first if it serves); false when it cannot,
    // with the reason in problem(): a port in use, most often.
    virtual bool start(const ScoreboardPlace& place) = 0;
    virtual void stop() = 0;

    virtual bool serving() const = 0;
    virtual QString problem() const = 0;
    virtual QUrl scoreboardLink() const = 0;
    virtual QUrl overlayLink() const = 0;
    virtual quint16 pagePort() const = 0;
    virtual quint16 updatesPort() const = 0;
    // Pages connected now.
    virtual int pages() const = 0;
    // The pictures the pages show (PNG files); from the next start on.
    virtual void setPictures(const PagePictures& pictures) = 0;
    virtual bool hasPictures() const = 0;
    // Called whenever the pages connected, the problem or the links change.
    virtual void whenChanged(std::function<void()> call) = 0;
};

// ScoreboardService* maker(ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow)
using ScoreboardServiceMaker = ScoreboardService* (*)(ShowFeed&, std::function<ShowSnapshot()>);
inline constexpr char kScoreboardServiceMaker[] = "QuandrelNewScoreboardService";
