// The journal of the show, in the data folder beside the working roster file:
// from the evening's first round on, it is brought up to date after every
// event that has been handled to its end (a handler, a clock tick, Undo and
// Redo) and whenever the quiz master types into a box. A normal end marks the
// evening finished. At start-up it offers to resume an evening that did not
// finish. Only the copy of the program that holds the data folder's lock
// keeps it.
//
// Each entry goes to two files, each by a writer on a thread of its own:
// "quandrel.journal", synced at every change, which outlasts a power cut; and
// "quandrel.journal.next", handed to the system without waiting for the disk,
// which outlasts the program being killed even while a synced write is still
// under way. Entries are numbered across runs; at start-up the later whole
// entry of the two files is taken. When neither reads, the journal is
// replaced at once, that is told, and the show starts afresh.
//
// What an announcement publishes while its message box is open is not kept:
// the handler is then part way through, and the journal holds the show as it
// stood before that event until the event is over.
#pragma once

#include <QObject>
#include <QString>

class EveningRecorder;
class JournalWriter;
struct ShowContext;

class ShowJournal : public QObject {
    Q_OBJECT
public:
    ShowJournal(ShowContext& ctx, EveningRecorder& evening, QObject* parent = nullptr);
    // Writes what waits for the disk, then lets the writer go.
    ~ShowJournal() override;

    static QString fileName() { return QStringLiteral("quandrel.journal"); }
    static QString latestFileName() { return QStringLiteral("quandrel.journal.next"); }
    const QString& path() const { return m_path; }

    // Start-up, once the roster is listed: reads the journal the last run
    // left. One that cannot be read, nor its latest entry, is replaced at once
    // and told of once; an evening that did not finish is offered with a
    // question titled "Resume", and put back on Yes. Otherwise the show starts
    // afresh, and the journal left is replaced with this run's first event.
    // The journal is kept from now on.
    void begin();
    // Keeps the show as it stands now.
    void keep();
    // The evening has ended normally: the journal says so, and is on the disk
    // before this returns. Nothing is kept after it.
    void finish();

    bool begun() const { return m_begun; }
    // The number of the last entry handed over.
    quint64 number() const { return m_number; }
    // The writers of the synced journal and of the latest entry.
    JournalWriter& writer() { return *m_writer; }
    JournalWriter& latestWriter() { return *m_latestWriter; }

signals:
    // The start-up is over: the question, if any, answered, and the show put
    // back or started afresh.
    void startedUp();
    // An entry has been handed to the writers, with its number.
    void handedOver(quint64 number);

private:
    void hand(bool finished);
    void tellUnreadable(const QString& reason);
    void tellNotWritten(const QString& reason);
    void tellLatestNotWritten(const QString& reason);

    ShowContext& m_ctx;
    EveningRecorder& m_evening;
    QString m_path;
    JournalWriter* m_writer;
    JournalWriter* m_latestWriter;
    // The number of the last entry handed over.
    quint64 m_number = 0;
    bool m_begun = false;
    bool m_keeping = false;
    // The journal the last run left is not taken up, and is yet to be replaced.
    bool m_replacing = false;
    bool m_finished = false;
    bool m_toldNotWritten = false;
    bool m_toldLatestNotWritten = false;
};
