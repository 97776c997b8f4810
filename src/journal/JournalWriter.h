// Writes the journal on a thread of its own, so that the user-interface thread
// never waits for the disk. An entry handed over waits until the thread is
// free; a newer one takes its place, so that when changes come faster than
// the disk only the newest is written. Each write replaces the whole file in
// one step, synced or not (JournalFile).
#pragma once

#include "journal/JournalEntry.h"
#include "journal/JournalFile.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <optional>

class JournalWriter : public QThread {
    Q_OBJECT
public:
    JournalWriter(const QString& path, JournalSync sync, QObject* parent = nullptr);
    // Writes what waits, then ends the thread.
    ~JournalWriter() override;

    // Hands the entry over, numbered, without waiting for the disk. Nothing
    // is taken once closed.
    void hand(const JournalEntry& entry, quint64 number);
    // Writes what waits and ends the thread; returns once it is on the disk.
    void close();

    const QString& path() const { return m_path; }
    // Entries handed over, and files written.
    quint64 handed() const;
    quint64 written() const { return m_written; }
    // The number of the newest entry that stands on the disk; 0 for none.
    quint64 stored() const { return m_stored; }

signals:
    // Sent from the writer's thread: the entry of this number stands on the
    // disk, synced, or the write failed for the reason given.
    void wrote(quint64 number);
    void failed(const QString& reason);

protected:
    void run() override;

private:
    const QString m_path;
    const JournalSync m_sync;
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    std::optional<JournalEntry> m_waiting;
    quint64 m_waitingNumber = 0;
    quint64 m_handed = 0;
    bool m_closing = false;
    std::atomic<quint64> m_written{0};
    std::atomic<quint64> m_stored{0};
};
