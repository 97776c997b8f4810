// The main window's controls, by their names: the layout fills the record, and
// the console view draws the board onto them. The round clock's timer is the
// show's; the window puts it here beside the controls it drives.
#pragma once

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QTimer;
class RoundTimer;
class TextPanel;

struct MainControls {
    QMainWindow* quandrel = nullptr;
    QTimer* Timer1 = nullptr;         // the show's round clock
    RoundTimer* roundTimer = nullptr; // keeps Timer1's ticks on their schedule, and pauses

    TextPanel* piclevel = nullptr;   // marker panel
    TextPanel* picBank = nullptr;    // bank panel
    TextPanel* picbox = nullptr;     // chain panel
    TextPanel* picresult = nullptr;  // roster panel
    TextPanel* picOngoing = nullptr; // statistics panel

    QPushButton* Command3 = nullptr; // &Total
    QPushButton* Command2 = nullptr; // - 10 seconds
    QPushButton* Command1 = nullptr; // 3 minutes
    QPushButton* cmdstop = nullptr;
    QPushButton* cmdbank = nullptr;
    QPushButton* wrong = nullptr;
    QPushButton* right = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdStart = nullptr;

    QLineEdit* txttime = nullptr; // time box
    QLineEdit* Text1 = nullptr;   // player box

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;

    QLabel* imgVelmora = nullptr; // host picture
    QLabel* imgLogo = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Labelbank = nullptr;
    QLabel* pausemark = nullptr; // "clock paused", beside the time box while the clock stands paused
    QLabel* undonote = nullptr;  // "undo note": what Undo or Redo just did, for a few seconds

    QMenu* people = nullptr;
    QMenu* saved = nullptr;
    QMenu* statistics = nullptr;
    QAction* peopleset = nullptr;
    QAction* peopleadd = nullptr;
    QAction* peopleremove = nullptr;
    QAction* peopleview = nullptr;
    QAction* loadplayerlist = nullptr;
    QAction* saveplayerlist = nullptr;
    QAction* exportevening = nullptr;
    QAction* logo = nullptr;
    QAction* Velmora = nullptr;
    QAction* ongoingstats = nullptr;
    QAction* eveningchart = nullptr;
    QAction* browserscoreboard = nullptr; // Browser Scoreboard...
    QAction* audiencedisplay = nullptr;
    QAction* zoomin = nullptr;
    QAction* zoomout = nullptr;
    QAction* actualsize = nullptr;
    QAction* fittowindow = nullptr;
    QMenu* language = nullptr; // View > Language: the system's, or one the program speaks
    QAction* languagesystem = nullptr;
    QAction* languageenglish = nullptr;
    QAction* languagefrench = nullptr;
    QAction* languagegerman = nullptr;
    QAction* About = nullptr;

    // The Round menu, between Saved and View.
    QMenu* round = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* pauseclock = nullptr;
    QAction* shortcuts = nullptr; // Keyboard Shortcuts
};
