// Writes the journal on a thread of its own.
#include "journal/JournalWriter.h"

#include "journal/JournalFile.h"

#include <QMutexLocker>
#include <QCoreApplication>

JournalWriter::JournalWriter(const QString& path, JournalSync sync, QObject* parent)
    : QThread(parent), m_path(path), m_sync(sync)
{
    setObjectName(QStringLiteral("journal writer"));
}

JournalWriter::~JournalWriter()
{
    close();
}

void JournalWriter::hand(const JournalEntry& entry, quint64 number)
{
    {
        // The newest entry replaces any that still waits, but the handed count still grows, so
        // handed() can run ahead of written() when entries are dropped this way.
        QMutexLocker lock(&m_mutex);
        if (m_closing)
            return;
        m_waiting = entry;
        m_waitingNumber = number;
        ++m_handed;
    }
    m_wake.wakeOne();
    // The thread starts on the first hand-over and is not started again once it has finished.
    if (!isRunning() && !isFinished())
        start();
}

void JournalWriter::close()
{
    {
        QMutexLocker lock(&m_mutex);
        m_closing = true;
    }
    m_wake.wakeOne();
    // run() returns only when nothing waits, so an entry handed over before close is written
    // before wait() returns.
    wait();
}

quint64 JournalWriter::handed() const
{
    QMutexLocker lock(&m_mutex);
    return m_handed;
}

void JournalWriter::run()
{
    for (;;) {
        std::optional<JournalEntry> entry;
        quint64 number = 0;
        {
            QMutexLocker lock(&m_mutex);
            while (!m_waiting && !m_closing)
                m_wake.wait(&m_mutex);
            if (!m_waiting)
                return;
            // The entry is taken out under the lock and encoded outside it, so hand() never waits
            // for encoding or for the disk.
            entry.swap(m_waiting);
            number = m_waitingNumber;
        }
        const QByteArray bytes = EncodeJournal(*entry, number);
        entry.reset();
        // An oversized encoding is reported and not written, and stored() keeps the previous
        // number.
        if (bytes.size() > kMaxJournalBytes) {
            emit failed(QCoreApplication::translate("JournalWriter", "The show holds more than the journal may keep."));
            continue;
        }
        const QString error = WriteJournalFile(m_path, bytes, m_sync);
        if (!error.isEmpty()) {
            emit failed(error);
            continue;
        }
        ++m_written;
        m_stored = number;
        emit wrote(number);
    }
}
