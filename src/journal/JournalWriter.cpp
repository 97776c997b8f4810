// Writes the journal on a thread of its own.
#include "journal/JournalWriter.h"

#include "journal/JournalFile.h"

#include <QMutexLocker>

JournalWriter::JournalWriter(const QString& path, QObject* parent) : QThread(parent), m_path(path)
{
    setObjectName(QStringLiteral("journal writer"));
}

JournalWriter::~JournalWriter()
{
    close();
}

quint64 JournalWriter::hand(const JournalEntry& entry)
{
    quint64 number = 0;
    {
        QMutexLocker lock(&m_mutex);
        if (m_closing)
            return 0;
        m_waiting = entry;
        number = ++m_handed;
    }
    m_wake.wakeOne();
    if (!isRunning() && !isFinished())
        start();
    return number;
}

void JournalWriter::close()
{
    {
        QMutexLocker lock(&m_mutex);
        m_closing = true;
    }
    m_wake.wakeOne();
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
            entry.swap(m_waiting);
            number = m_handed;
        }
        const QByteArray bytes = EncodeJournal(*entry, number);
        entry.reset();
        if (bytes.size() > kMaxJournalBytes) {
            emit failed(QStringLiteral("The show holds more than the journal may keep."));
            continue;
        }
        const QString error = WriteJournalFile(m_path, bytes);
        if (!error.isEmpty()) {
            emit failed(error);
            continue;
        }
        ++m_written;
        m_stored = number;
        emit wrote(number);
    }
}
