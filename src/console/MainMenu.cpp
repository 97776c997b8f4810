// Builds the main window's menu bar.
#include "console/MainMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QCoreApplication>

namespace {

// The name is set on both the menu and its menu action, so either can be found by the same object
// name.
QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* added = bar->addMenu(caption);
    added->setObjectName(QLatin1String(name));
    added->menuAction()->setObjectName(QLatin1String(name));
    return added;
}

// Each item's shortcut works while any control in the window has focus. The default empty sequence
// gives no key, and items are not checkable unless asked.
QAction* item(QMenu* owner, const char* name, const QString& caption,
              const QKeySequence& shortcut = QKeySequence(), bool checkable = false)
{
    QAction* added = owner->addAction(caption);
    added->setObjectName(QLatin1String(name));
    added->setShortcut(shortcut);
    added->setShortcutContext(Qt::WindowShortcut);
    added->setCheckable(checkable);
    return added;
}

// The desktop's own keys for a standard action, then each of `kept` that they
// lack, so that the keys the quiz master knows work on every desktop.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey standard, const QList<QKeySequence>& kept)
{
    // Platform keys come first; the first key in the list is the action's primary one. For Redo,
    // if the desktop already binds Ctrl+Y, only Ctrl+Shift+Z is appended.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    for (const QKeySequence& key : kept)
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

} // namespace

void BuildMainMenu(QMainWindow* window, MainControls& ui)
{
    QMenuBar* bar = window->menuBar();
    // Kept inside the window rather than handed to a desktop-wide menu bar.
    bar->setNativeMenuBar(false);

    ui.people = menu(bar, "people", QCoreApplication::translate("MainMenu", "Players"));
    // Ctrl+S and Ctrl+A are the Players items' keys. MenuShortcutGuard lets them win over the text
    // boxes' own use of the same keys, such as Ctrl+A selecting all.
    ui.peopleset = item(ui.people, "peopleset", QCoreApplication::translate("MainMenu", "Set Players"), QKeySequence(Qt::CTRL | Qt::Key_S));
    ui.peopleadd = item(ui.people, "peopleadd", QCoreApplication::translate("MainMenu", "Add Player"), QKeySequence(Qt::CTRL | Qt::Key_A));
    ui.peopleremove = item(ui.people, "peopleremove", QCoreApplication::translate("MainMenu", "Remove Player"),
                           QKeySequence(Qt::CTRL | Qt::Key_R));
    ui.peopleview = item(ui.people, "peopleview", QCoreApplication::translate("MainMenu", "View Player List"),
                         QKeySequence(Qt::CTRL | Qt::Key_L));

    ui.saved = menu(bar, "saved", QCoreApplication::translate("MainMenu", "Saved"));
    ui.loadplayerlist = item(ui.saved, "loadplayerlist", QCoreApplication::translate("MainMenu", "Load Player List"));
    ui.saveplayerlist = item(ui.saved, "saveplayerlist", QCoreApplication::translate("MainMenu", "Save Player List"));
    ui.saved->addSeparator();
    ui.exportevening = item(ui.saved, "exportevening", QCoreApplication::translate("MainMenu", "Export Evening..."));

    // Undo and Redo of judgements, the clock's pause and the sheet of keys.
    // The history and the clock enable their items as a round goes on.
    ui.round = menu(bar, "round", QCoreApplication::translate("MainMenu", "Round"));
    ui.undo = item(ui.round, "undo", QCoreApplication::translate("MainMenu", "Undo"));
    // Ctrl+Z is appended only when the desktop's Undo keys lack it.
    ui.undo->setShortcuts(standardKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    ui.redo = item(ui.round, "redo", QCoreApplication::translate("MainMenu", "Redo"));
    // Both common Redo keys are appended if missing, so either works alongside the desktop's own.
    ui.redo->setShortcuts(standardKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                            QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    ui.round->addSeparator();
    ui.pauseclock = item(ui.round, "pauseclock", QCoreApplication::translate("MainMenu", "Pause Clock"), QKeySequence(Qt::CTRL | Qt::Key_P),
                         true);
    ui.round->addSeparator();
    ui.shortcuts = item(ui.round, "shortcuts", QCoreApplication::translate("MainMenu", "Keyboard Shortcuts"), QKeySequence(Qt::Key_F1));
    // MenuShortcutGuard skips disabled actions. While Undo is disabled, Ctrl+Z goes to a focused
    // text box, which then undoes its own typing.
    for (QAction* idle : {ui.undo, ui.redo, ui.pauseclock})
        idle->setEnabled(false);

    ui.statistics = menu(bar, "statistics", QCoreApplication::translate("MainMenu", "View"));
    ui.logo = item(ui.statistics, "logo", QCoreApplication::translate("MainMenu", "Logo"), QKeySequence(), true);
    // Only Logo starts checked, matching the logo being drawn and shown while the host picture and
    // the statistics panel start hidden.
    ui.logo->setChecked(true);
    ui.Velmora = item(ui.statistics, "Velmora", QStringLiteral("Velmora"), QKeySequence(), true);
    ui.ongoingstats = item(ui.statistics, "ongoingstats", QCoreApplication::translate("MainMenu", "Ongoing Stats"), QKeySequence(), true);
    // Items added to the program stand after a separator; the audience
    // display's stays last.
    ui.statistics->addSeparator();
    ui.eveningchart = item(ui.statistics, "eveningchart", QCoreApplication::translate("MainMenu", "Evening Chart"));
    ui.browserscoreboard = item(ui.statistics, "browserscoreboard", QCoreApplication::translate("MainMenu", "Browser Scoreboard..."));
    ui.statistics->addSeparator();
    ui.zoomin = item(ui.statistics, "zoomin", QCoreApplication::translate("MainMenu", "Zoom In"));
    // Ctrl+= is a second key because on many keyboards + is the shifted = key.
    ui.zoomin->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ui.zoomout = item(ui.statistics, "zoomout", QCoreApplication::translate("MainMenu", "Zoom Out"),
                      QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ui.actualsize = item(ui.statistics, "actualsize", QCoreApplication::translate("MainMenu", "Actual Size"),
                         QKeySequence(Qt::CTRL | Qt::Key_0));
    ui.fittowindow = item(ui.statistics, "fittowindow", QCoreApplication::translate("MainMenu", "Fit to Window"),
                          QKeySequence(), true);
    ui.statistics->addSeparator();
    // The language: each language by its own name, so that it is found
    // whatever the window speaks now.
    ui.language = ui.statistics->addMenu(QCoreApplication::translate("MainMenu", "Language"));
    ui.language->setObjectName(QStringLiteral("language"));
    ui.language->menuAction()->setObjectName(QStringLiteral("language"));
    // An action group is exclusive by default, so checking one language unchecks the others. None
    // is checked here.
    auto* languages = new QActionGroup(ui.language);
    ui.languagesystem = item(ui.language, "languagesystem", QCoreApplication::translate("MainMenu", "System"),
                             QKeySequence(), true);
    ui.languageenglish = item(ui.language, "languageenglish", QStringLiteral("English"), QKeySequence(), true);
    ui.languagefrench = item(ui.language, "languagefrench", QStringLiteral("Français"), QKeySequence(), true);
    ui.languagegerman = item(ui.language, "languagegerman", QStringLiteral("Deutsch"), QKeySequence(), true);
    for (QAction* choice : {ui.languagesystem, ui.languageenglish, ui.languagefrench, ui.languagegerman})
        languages->addAction(choice);
    ui.statistics->addSeparator();
    // A checkable item with Ctrl+D, added last as the View menu's final item.
    ui.audiencedisplay = item(ui.statistics, "audiencedisplay", QCoreApplication::translate("MainMenu", "Audience Display"),
                              QKeySequence(Qt::CTRL | Qt::Key_D), true);

    // A top-level item with no items of its own.
    ui.About = bar->addAction(QCoreApplication::translate("MainMenu", "About"));
    ui.About->setObjectName(QStringLiteral("About"));
}
