// The copy of the program already running over a data folder, reached from a
// later start: the running copy listens on a local socket named after its data
// folder and the user, says that it is there when asked, and brings its window
// to the front when a later start knocks. The socket lies in the system's
// abstract namespace: nothing is written to disk, and nothing is left behind
// when the program is killed.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class QLocalSocket;
class QWidget;

class RunningCopy : public QObject {
    Q_OBJECT
public:
    // Listens for later starts over the same data folder; each knock brings
    // the window (and any prompt or message open over it) to the front.
    // Listens before the window is made: a start-up message may be open
    // already.
    explicit RunningCopy(const QString& dataFolder);
    void setWindow(QWidget* window) { m_window = window; }

    bool listening() const { return m_server.isListening(); }

    // Asks the copy running over `dataFolder` to bring its window to the front.
    // True once it has answered that it did; false when no copy listens, or it
    // did not answer within `waitMs`.
    static bool bringToFront(const QString& dataFolder, int waitMs = 2000);
    // Whether a copy running over `dataFolder` answers, without bringing its
    // window forward; a copy still starting is waited for up to `waitMs`.
    static bool answers(const QString& dataFolder, int waitMs = 3000);

private:
    static QString serverName(const QString& dataFolder);
    // Asks, and waits for the answer.
    static bool ask(const QString& dataFolder, const QByteArray& question, int waitMs);
    void answer();
    void hear(QLocalSocket* knock);
    void raiseWindow();

    QLocalServer m_server;
    QWidget* m_window = nullptr;
};
