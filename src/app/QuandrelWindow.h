// The main window "The Quandrel": a view of the show. It builds the controls,
// draws the show's board on them through the console view, and turns each
// event of its controls into one operation on the show.
#pragma once

#include "console/MainControls.h"
#include "dialogs/ListDialogs.h"

#include <QMainWindow>

class ActivationWatch;
class AudienceSwitch;
class BrowserScoreboard;
class ConsoleView;
class ConsoleZoom;
class QuestionCardSwitch;
class EveningChartWindow;
class EveningRecorder;
class RoundHistory;
class ShortcutSheet;
class Show;
class ShowFeed;
class ShowJournal;
class ShowScreen;
struct ShowContext;
struct ShowProgress;
struct ShowState;

class QuandrelWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window over the show and runs the show's start-up handler;
    // the caller shows it.
    explicit QuandrelWindow(Show& show);
    ~QuandrelWindow() override;

    // The show this window is a view of.
    Show& theShow() { return m_show; }
    ShowState& showState();
    ShowProgress& progress();
    MainControls& controls() { return m_ui; }
    ShowContext& context();
    ListDialogs& lists() { return m_lists; }
    ShowFeed& feed();
    ShowScreen& showScreen();
    AudienceSwitch& audience() { return *m_audience; }
    BrowserScoreboard& scoreboard() { return *m_scoreboard; }
    EveningRecorder& evening();
    // The Evening Chart window, once it has been opened.
    EveningChartWindow* eveningChart() const { return m_eveningChart; }
    RoundHistory& history();
    ConsoleZoom& zoom() { return *m_zoom; }
    // The Keyboard Shortcuts window; null until F1 first opens it.
    ShortcutSheet* shortcutSheet() const { return m_shortcutSheet; }
    // The question card's menu items and window.
    QuestionCardSwitch& questionCard() { return *m_questionCard; }
    // The show's journal; null unless this copy holds the data folder's lock.
    ShowJournal* journal() const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void wireEvents();
    void exportEvening();
    void openEveningChart();
    void wireRoundMenu();
    void showShortcutSheet();

    Show& m_show;
    MainControls m_ui;
    ListDialogs m_lists;
    ConsoleView* m_view = nullptr;
    ConsoleZoom* m_zoom = nullptr;
    EveningChartWindow* m_eveningChart = nullptr;
    ShortcutSheet* m_shortcutSheet = nullptr;
    ActivationWatch* m_activation = nullptr;
    AudienceSwitch* m_audience = nullptr;
    BrowserScoreboard* m_scoreboard = nullptr;
    QuestionCardSwitch* m_questionCard = nullptr;
    bool m_shownBefore = false;
};
