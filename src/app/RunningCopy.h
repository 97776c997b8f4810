// The copy of the program already running over a data folder, reached from a
// later start: the running copy listens on a local socket named after its data
// folder and the user, says that it is there when asked, and brings its window
// to the front when a later start knocks. The socket lies in the system's
// abstract namespace: nothing is written to disk, and nothing is left behind
// when the program is killed. Plain sockets of the system, watched by the
// event loop: no network library is loaded for it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

class RunningCopy : public QObject {
    Q_OBJECT
public:
    // Listens for later starts over the same data folder; each knock brings
    // the window (and any prompt or message open over it) to the front. It
    // begins to listen as soon as the program waits for the quiz master: with
    // a start-up message open before the window is up, or, with the window
    // given, once its first frame has been painted. A later start keeps
    // knocking meanwhile.
    explicit RunningCopy(const QString& dataFolder);
    ~RunningCopy() override;
    void setWindow(QWidget* window);

    bool listening() const { return m_socket >= 0; }

    // Asks the copy running over `dataFolder` to bring its window to the front.
    // True once it has answered that it did; false when no copy listens within
    // `waitMs` (one starting up listens a moment later), or it did not answer
    // within `waitMs`.
    static bool bringToFront(const QString& dataFolder, int waitMs = 2000);
    // Whether a copy running over `dataFolder` answers, without bringing its
    // window forward; a copy still starting is waited for up to `waitMs`.
    static bool answers(const QString& dataFolder, int waitMs = 3000);

private:
    static QByteArray serverName(const QString& dataFolder);
    // Asks, and waits for the answer; a copy still starting up is knocked on
    // again until `waitMs` has passed.
    static bool ask(const QString& dataFolder, const QByteArray& question, int waitMs);
    void listen();
    void answer();
    // What a knock asked, once its line has come.
    void hear(int knock, const QByteArray& question);
    void raiseWindow();

    QByteArray m_name;
    int m_socket = -1;
    QSocketNotifier* m_knocks = nullptr;
    QWidget* m_window = nullptr;
};
