// The browser scoreboard as the program keeps it: the server, the quiz
// master's choices (serving, who may connect, the port) and the links' key in
// the settings, serving again at start-up when it served before, and the
// "Browser Scoreboard" window opened from the View menu.
#pragma once

#include "feed/ShowSnapshot.h"
#include "scoreboard/ScoreboardChoices.h"
#include "scoreboard/ScoreboardWindow.h"
#include "web/ScoreboardServer.h"

#include <QPointer>

#include <functional>

class QAction;
class QWidget;
class ShowFeed;

class BrowserScoreboard : public ScoreboardChoices {
    Q_OBJECT
public:
    BrowserScoreboard(QWidget* mainWindow, QAction* item, ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow);
    ~BrowserScoreboard() override;

    ScoreboardServer& server() override { return *m_server; }
    // The window, once opened.
    ScoreboardWindow* window() const { return m_window; }
    void openWindow();

    ScoreboardReach reach() const override { return m_place.reach; }
    quint16 port() const override { return m_place.port; }

    void setServing(bool on) override;
    void setReach(ScoreboardReach reach) override;
    void setPort(quint16 port) override;
    void newLinks() override;

private:
    void remember() const;
    void apply();

    QWidget* m_mainWindow;
    ScoreboardServer* m_server;
    ScoreboardPlace m_place;
    bool m_wanted = false;
    QPointer<ScoreboardWindow> m_window;
};
