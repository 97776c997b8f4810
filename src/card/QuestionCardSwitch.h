// The question card's items in the main window's menus: Saved > "Load
// Questions..." (after "Export Evening..."), Round > "Skip Question", and View >
// "Question Card" (checkable, Ctrl+K), which opens and closes the card's window
// and keeps its tick in step. The window follows the feed from the snapshot of
// the moment it opens. What the quiz master asks for is told by signals, which
// the main window turns into operations on the show.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QuestionCardWindow;
class ShowFeed;

class QuestionCardSwitch : public QObject {
    Q_OBJECT
public:
    QuestionCardSwitch(QMainWindow* mainWindow, QMenu* saved, QMenu* round, QMenu* view, ShowFeed& feed,
                       std::function<ShowSnapshot()> snapshotNow);
    ~QuestionCardSwitch() override;

    QAction* loadItem() const { return m_load; }
    QAction* skipItem() const { return m_skip; }
    QAction* cardItem() const { return m_card; }
    // The open window; none while it is closed.
    QuestionCardWindow* window() const;

    // The folder the Load Questions dialog opens in: the program's own sets.
    static QString StarterFolder();

signals:
    void loadChosen(const QString& path);
    void skipAsked();
    void resetAsked();
    void roomShown(bool shown);

private:
    void setOpen(bool open);
    void chooseFile();
    void follow(const ShowSnapshot& snapshot);

    QMainWindow* m_mainWindow;
    ShowFeed& m_feed;
    std::function<ShowSnapshot()> m_snapshotNow;
    QAction* m_load;
    QAction* m_skip;
    QAction* m_card;
    QPointer<QuestionCardWindow> m_window;
};
