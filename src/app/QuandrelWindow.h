// The main window "The Quandrel": owns the show's state, its controls, the roster
// store, the player-list dialogs and the feed, and routes each event to its one
// handler.
#pragma once

#include "feed/ShowFeed.h"
#include "state/RosterStore.h"
#include "record/EveningRecorder.h"
#include "history/RoundHistory.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include "dialogs/ListDialogs.h"
#include "console/MainControls.h"
#include "console/WidgetScreen.h"

#include <QMainWindow>

class ActivationWatch;
class AudienceSwitch;
class BrowserScoreboard;
class EveningChartWindow;
class MessageSeam;
class ShortcutSheet;
class ShowJournal;

class QuandrelWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window over the working roster file at `rosterPath` and runs
    // its start-up handler; the caller shows it.
    QuandrelWindow(MessageSeam& messages, const QString& rosterPath);

    ShowState& showState() { return m_state; }
    ShowProgress& progress() { return m_progress; }
    MainControls& controls() { return m_ui; }
    ShowContext& context() { return m_context; }
    ListDialogs& lists() { return m_lists; }
    ShowFeed& feed() { return m_feed; }
    ShowScreen& showScreen() { return m_screen; }
    AudienceSwitch& audience() { return *m_audience; }
    BrowserScoreboard& scoreboard() { return *m_scoreboard; }
    EveningRecorder& evening() { return m_evening; }
    // The Evening Chart window, once it has been opened.
    EveningChartWindow* eveningChart() const { return m_eveningChart; }
    RoundHistory& history() { return m_history; }
    // The Keyboard Shortcuts window; null until F1 first opens it.
    ShortcutSheet* shortcutSheet() const { return m_shortcutSheet; }
    // The show's journal; null unless this copy holds the data folder's lock.
    ShowJournal* journal() const { return m_journal; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void wireEvents();
    void exportEvening();
    void openEveningChart();
    void wireRoundMenu();
    void showShortcutSheet();
    void keepJournal();

    ShowState m_state;
    ShowProgress m_progress;
    MainControls m_ui;
    RosterStore m_store;
    ListDialogs m_lists;
    WidgetScreen m_screen;
    ShowFeed m_feed;
    ShowContext m_context;
    EveningRecorder m_evening;
    EveningChartWindow* m_eveningChart = nullptr;
    RoundHistory m_history;
    ShortcutSheet* m_shortcutSheet = nullptr;
    ActivationWatch* m_activation = nullptr;
    AudienceSwitch* m_audience = nullptr;
    ShowJournal* m_journal = nullptr;
    BrowserScoreboard* m_scoreboard = nullptr;
    bool m_shownBefore = false;
};
