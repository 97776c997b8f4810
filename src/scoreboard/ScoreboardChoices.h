// What the "Browser Scoreboard" window reads and changes: the server, the quiz
// master's choices (serving, who may connect, the port), new links, and a
// signal whenever any of them or the server's pages change. BrowserScoreboard
// keeps them and opens the window; the window knows them only through this, so
// that the two depend one way: BrowserScoreboard on ScoreboardWindow, and both
// on this.
#pragma once

#include "web/ScoreboardService.h"

#include <QObject>

class ScoreboardChoices : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The server, loaded the first time it is asked for.
    virtual ScoreboardService& server() = 0;
    virtual ScoreboardReach reach() const = 0;
    virtual quint16 port() const = 0;

    // Each remembered at once; serving starts again with the new choice.
    virtual void setServing(bool on) = 0;
    virtual void setReach(ScoreboardReach reach) = 0;
    virtual void setPort(quint16 port) = 0;
    // A new key for the links: pages opened by the old ones are refused.
    virtual void newLinks() = 0;

signals:
    void changed();
};
