// The question card's menu items and its window.
#include "card/QuestionCardSwitch.h"

#include "card/QuestionCardWindow.h"
#include "feed/ShowFeed.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QStandardPaths>

namespace {

// Parents each item to the main window with a window-wide shortcut context; the object name is
// what cardItemNamed looks items up by.
QAction* newCardItem(QMainWindow* window, const char* name, const QString& caption)
{
    auto* item = new QAction(caption, window);
    item->setObjectName(QLatin1String(name));
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

// The item after `item` in its menu, or none when it is the last.
QAction* cardItemAfter(QMenu* menu, QAction* item)
{
    const QList<QAction*> items = menu->actions();
    const qsizetype at = items.indexOf(item);
    // An item not in the menu (indexOf gives -1) or the menu's last item both give nullptr, and
    // inserting before nullptr appends to the menu.
    return at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
}

// Finds the first item whose object name matches; nullptr when none does.
QAction* cardItemNamed(QMenu* menu, const char* name)
{
    for (QAction* item : menu->actions())
        if (item->objectName() == QLatin1String(name))
            return item;
    return nullptr;
}

} // namespace

QuestionCardSwitch::QuestionCardSwitch(QMainWindow* mainWindow, QMenu* saved, QMenu* round, QMenu* view,
                                       ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_feed(feed), m_snapshotNow(std::move(snapshotNow))
{
    m_load = newCardItem(mainWindow, "loadquestions", tr("Load Questions..."));
    saved->addAction(m_load);
    // If the Round menu has no item named "redo", cardItemAfter gets nullptr and Skip Question is
    // appended at the end of the menu.
    m_skip = newCardItem(mainWindow, "skipquestion", tr("Skip Question"));
    // After Undo and Redo, before the clock's pause.
    round->insertAction(cardItemAfter(round, cardItemNamed(round, "redo")), m_skip);
    m_card = newCardItem(mainWindow, "questioncard", tr("Question Card"));
    m_card->setCheckable(true);
    m_card->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // Beside the other window that opens and closes with a key, before it:
    // the audience display's item stays last.
    // Among the program's own items, before the separator that keeps the
    // audience display's item last.
    QAction* display = cardItemNamed(view, "audiencedisplay");
    const QList<QAction*> viewItems = view->actions();
    const qsizetype at = viewItems.indexOf(display);
    // With no "audiencedisplay" item, indexOf gives -1 and the card's item is inserted before
    // nullptr, so it is appended; the separator is only looked for when the display's item has an
    // item before it.
    view->insertAction(at > 0 && viewItems.at(at - 1)->isSeparator() ? viewItems.at(at - 1) : display, m_card);

    connect(m_load, &QAction::triggered, this, &QuestionCardSwitch::chooseFile);
    connect(m_skip, &QAction::triggered, this, &QuestionCardSwitch::skipAsked);
    connect(m_card, &QAction::triggered, this, &QuestionCardSwitch::setOpen);
    connect(&m_feed, &ShowFeed::changed, this, &QuestionCardSwitch::follow);
    // Sets Skip Question's enabled state from the show as it stands now, before the feed reports
    // any change.
    follow(m_snapshotNow());
}

QuestionCardSwitch::~QuestionCardSwitch()
{
    // m_window is a QPointer, so it is already null once the window has been deleted.
    if (QuestionCardWindow* window = m_window) {
        // Disconnecting first keeps the window's closed signal from reaching this half-destroyed
        // object, whose handler would touch m_card.
        window->disconnect(this);
        window->close();
    }
}

QuestionCardWindow* QuestionCardSwitch::window() const
{
    return m_window;
}

QString QuestionCardSwitch::StarterFolder()
{
    // The installed data folders are searched first; the folders beside the executable are tried
    // only when none of them holds the sets.
    const QString installed = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QStringLiteral("quandrel/starter-questions"),
                                                     QStandardPaths::LocateDirectory);
    if (!installed.isEmpty())
        return installed;
    // Beside the program: an install under any prefix, or the build tree.
    const QDir program(QCoreApplication::applicationDirPath());
    for (const QString& relative : {QStringLiteral("../share/quandrel/starter-questions"),
                                    QStringLiteral("../data/starter-questions"),
                                    QStringLiteral("data/starter-questions")})
        if (program.exists(relative))
            return QDir::cleanPath(program.absoluteFilePath(relative));
    // With no starter sets found anywhere, the dialog opens in the home folder.
    return QDir::homePath();
}

void QuestionCardSwitch::chooseFile()
{
    QFileDialog dialog(m_mainWindow, tr("Load Questions"));
    dialog.setObjectName(QStringLiteral("loadquestionsdialog"));
    dialog.setAccessibleName(tr("Load Questions"));
    // Qt's own dialog rather than the platform's, so its object and accessible names belong to a
    // real widget.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Question sets (*.csv *.tsv *.txt *.json)"), tr("All files (*)")});
    dialog.setDirectory(StarterFolder());
    // A cancelled dialog, or one that returns no file, emits nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    emit loadChosen(dialog.selectedFiles().first());
}

void QuestionCardSwitch::setOpen(bool open)
{
    // The asked state already holds: only the tick is set again, and an open window is brought to
    // the front.
    if (open == bool(m_window)) {
        m_card->setChecked(open);
        if (open) {
            m_window->raise();
            m_window->activateWindow();
        }
        return;
    }
    if (!open) {
        // Clearing m_window and the tick is left to the closed handler below, which runs only once
        // the close has been accepted.
        m_window->close();
        return;
    }
    // A fresh window each time: the window deletes itself on close, so none is kept between
    // openings.
    m_window = new QuestionCardWindow(m_mainWindow);
    // Drawn from the current snapshot first, because the feed only reports later changes.
    m_window->follow(m_snapshotNow());
    // Qt drops this connection when the window is destroyed, so a closed window stops following
    // the feed.
    connect(&m_feed, &ShowFeed::changed, m_window, &QuestionCardWindow::follow);
    connect(m_window, &QuestionCardWindow::resetAsked, this, &QuestionCardSwitch::resetAsked);
    connect(m_window, &QuestionCardWindow::roomShown, this, &QuestionCardSwitch::roomShown);
    connect(m_window, &QuestionCardWindow::closed, this, [this] {
        m_window = nullptr; // deleted once the close has gone through
        m_card->setChecked(false);
    });
    m_card->setChecked(true);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

// Skip Question has a card to throw out only while one stands.
void QuestionCardSwitch::follow(const ShowSnapshot& snapshot)
{
    // Disabled both with no set loaded and once every question of the set has been asked.
    m_skip->setEnabled(snapshot.card.inUse() && !snapshot.card.exhausted());
}
