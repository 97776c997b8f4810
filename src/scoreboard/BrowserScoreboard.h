// The browser scoreboard as the program keeps it: the server, the quiz
// master's choices (serving, who may connect, the port) and the links' key in
// the settings, serving again at start-up when it served before, and the
// "Browser Scoreboard" window opened from the View menu.
#pragma once

#include "feed/ShowSnapshot.h"
#include "web/ScoreboardServer.h"
#include "scoreboard/ScoreboardWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;
class ShowFeed;

class BrowserScoreboard : public QObject {
    Q_OBJECT
public:
    BrowserScoreboard(QWidget* mainWindow, QAction* item, ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow);
    ~BrowserScoreboard() override;

    ScoreboardServer& server() { return *m_server; }
    // The window, once opened.
    ScoreboardWindow* window() const { return m_window; }
    void openWindow();

    ScoreboardReach reach() const { return m_place.reach; }
    quint16 port() const { return m_place.port; }

    // Each remembered at once; serving starts again with the new choice.
    void setServing(bool on);
    void setReach(ScoreboardReach reach);
    void setPort(quint16 port);
    // A new key for the links: pages opened by the old ones are refused.
    void newLinks();

signals:
    void changed();

private:
    void remember() const;
    void apply();

    QWidget* m_mainWindow;
    ScoreboardServer* m_server;
    ScoreboardPlace m_place;
    bool m_wanted = false;
    QPointer<ScoreboardWindow> m_window;
};
