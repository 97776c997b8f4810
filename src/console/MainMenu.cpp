// Builds the main window's menu bar.
#include "console/MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* menu(QMenuBar* bar, const char* name, const QString& caption)
{
    QMenu* added = bar->addMenu(caption);
    added->setObjectName(QLatin1String(name));
    added->menuAction()->setObjectName(QLatin1String(name));
    return added;
}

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
    bar->setNativeMenuBar(false);

    ui.people = menu(bar, "people", QStringLiteral("Players"));
    ui.peopleset = item(ui.people, "peopleset", QStringLiteral("Set Players"), QKeySequence(Qt::CTRL | Qt::Key_S));
    ui.peopleadd = item(ui.people, "peopleadd", QStringLiteral("Add Player"), QKeySequence(Qt::CTRL | Qt::Key_A));
    ui.peopleremove = item(ui.people, "peopleremove", QStringLiteral("Remove Player"),
                           QKeySequence(Qt::CTRL | Qt::Key_R));
    ui.peopleview = item(ui.people, "peopleview", QStringLiteral("View Player List"),
                         QKeySequence(Qt::CTRL | Qt::Key_L));

    ui.saved = menu(bar, "saved", QStringLiteral("Saved"));
    ui.loadplayerlist = item(ui.saved, "loadplayerlist", QStringLiteral("Load Player List"));
    ui.saveplayerlist = item(ui.saved, "saveplayerlist", QStringLiteral("Save Player List"));
    ui.saved->addSeparator();
    ui.exportevening = item(ui.saved, "exportevening", QStringLiteral("Export Evening..."));

    // Undo and Redo of judgements, the clock's pause and the sheet of keys.
    // The history and the clock enable their items as a round goes on.
    ui.round = menu(bar, "round", QStringLiteral("Round"));
    ui.undo = item(ui.round, "undo", QStringLiteral("Undo"));
    ui.undo->setShortcuts(standardKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    ui.redo = item(ui.round, "redo", QStringLiteral("Redo"));
    ui.redo->setShortcuts(standardKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                            QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    ui.round->addSeparator();
    ui.pauseclock = item(ui.round, "pauseclock", QStringLiteral("Pause Clock"), QKeySequence(Qt::CTRL | Qt::Key_P),
                         true);
    ui.round->addSeparator();
    ui.shortcuts = item(ui.round, "shortcuts", QStringLiteral("Keyboard Shortcuts"), QKeySequence(Qt::Key_F1));
    for (QAction* idle : {ui.undo, ui.redo, ui.pauseclock})
        idle->setEnabled(false);

    ui.statistics = menu(bar, "statistics", QStringLiteral("View"));
    ui.logo = item(ui.statistics, "logo", QStringLiteral("Logo"), QKeySequence(), true);
    ui.logo->setChecked(true);
    ui.Velmora = item(ui.statistics, "Velmora", QStringLiteral("Velmora"), QKeySequence(), true);
    ui.ongoingstats = item(ui.statistics, "ongoingstats", QStringLiteral("Ongoing Stats"), QKeySequence(), true);
    // Items added to the program stand after a separator; the audience
    // display's stays last.
    ui.statistics->addSeparator();
    ui.eveningchart = item(ui.statistics, "eveningchart", QStringLiteral("Evening Chart"));
    ui.browserscoreboard = item(ui.statistics, "browserscoreboard", QStringLiteral("Browser Scoreboard..."));
    ui.statistics->addSeparator();
    ui.zoomin = item(ui.statistics, "zoomin", QCoreApplication::translate("MainMenu", "Zoom In"));
    ui.zoomin->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ui.zoomout = item(ui.statistics, "zoomout", QCoreApplication::translate("MainMenu", "Zoom Out"),
                      QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ui.actualsize = item(ui.statistics, "actualsize", QCoreApplication::translate("MainMenu", "Actual Size"),
                         QKeySequence(Qt::CTRL | Qt::Key_0));
    ui.fittowindow = item(ui.statistics, "fittowindow", QCoreApplication::translate("MainMenu", "Fit to Window"),
                          QKeySequence(), true);
    ui.statistics->addSeparator();
    ui.audiencedisplay = item(ui.statistics, "audiencedisplay", QStringLiteral("Audience Display"),
                              QKeySequence(Qt::CTRL | Qt::Key_D), true);

    // A top-level item with no items of its own.
    ui.About = bar->addAction(QStringLiteral("About"));
    ui.About->setObjectName(QStringLiteral("About"));
}
