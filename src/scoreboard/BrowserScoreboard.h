// The browser scoreboard as the program keeps it: the server, the quiz
// master's choices (serving, who may connect, the port) and the links' key in
// the settings, serving again at start-up when it served before, and the
// "Browser Scoreboard" window opened from the View menu.
//
// Nothing of it stands in the way of the main window's first frame: the
// settings are read when first needed, and serving is taken up again once
// that frame has been painted (or at the latest a second after it was due),
// or sooner should anything ask for the server or open the window. The server
// itself, with the network libraries, is loaded only then (ScoreboardModule).
#pragma once

#include "feed/ShowSnapshot.h"
#include "scoreboard/ScoreboardChoices.h"
#include "scoreboard/ScoreboardWindow.h"
#include "web/ScoreboardService.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;
class ShowFeed;

class BrowserScoreboard : public ScoreboardChoices {
    Q_OBJECT
public:
    BrowserScoreboard(QWidget* mainWindow, QAction* item, ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow);
    ~BrowserScoreboard() override;

    // The server, serving already when it is to serve again; loaded the first
    // time it is asked for.
    ScoreboardService& server() override;
    // The window, once opened.
    ScoreboardWindow* window() const { return m_window; }
    void openWindow();

    ScoreboardReach reach() const override { return choices().place.reach; }
    quint16 port() const override { return choices().place.port; }

    void setServing(bool on) override;
    void setReach(ScoreboardReach reach) override;
    void setPort(quint16 port) override;
    void newLinks() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Choices {
        ScoreboardPlace place;
        bool wanted = false;
    };
    // The quiz master's choices, read from the settings the first time.
    const Choices& choices() const;
    Choices& choices();
    // Serves again when the last run served; once, before anything else is done with the server.
    void takeUp();
    void remember() const;
    void apply();

    QWidget* m_mainWindow;
    ShowFeed& m_feed;
    std::function<ShowSnapshot()> m_snapshotNow;
    std::unique_ptr<ScoreboardService> m_server;
    mutable std::optional<Choices> m_choices;
    bool m_takenUp = false;
    QPointer<ScoreboardWindow> m_window;
};
