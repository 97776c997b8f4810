// The journal of the show, and the resume at start-up.
#include "journal/ShowJournal.h"

#include "feed/RunHandler.h"
#include "feed/ShowFeed.h"
#include "files/FolderPath.h"
#include "journal/JournalFile.h"
#include "journal/JournalWriter.h"
#include "journal/ResumeShow.h"
#include "screen/MessageSeam.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"

#include <QFileInfo>

#include <algorithm>
#include <QCoreApplication>

ShowJournal::ShowJournal(ShowContext& ctx, EveningRecorder& evening, QObject* parent)
    : QObject(parent),
      m_ctx(ctx),
      m_evening(evening),
      m_path(JoinFolder(QFileInfo(ctx.workingRosterPath).absolutePath(), fileName())),
      m_writer(new JournalWriter(m_path, JournalSync::Synced, this)),
      m_latestWriter(new JournalWriter(JoinFolder(QFileInfo(m_path).absolutePath(), latestFileName()),
                                       JournalSync::Unsynced, this))
{
    connect(m_writer, &JournalWriter::failed, this, &ShowJournal::tellNotWritten, Qt::QueuedConnection);
    connect(m_latestWriter, &JournalWriter::failed, this, &ShowJournal::tellLatestNotWritten, Qt::QueuedConnection);
}

ShowJournal::~ShowJournal()
{
    m_latestWriter->close();
    m_writer->close();
}

void ShowJournal::begin()
{
    if (m_begun)
        return;
    m_begun = true;
    const JournalFileReading synced = ReadJournalFile(m_path);
    const JournalFileReading latest = ReadJournalFile(m_latestWriter->path());
    const bool syncedRead = !synced.missing && synced.problem.isEmpty() && synced.reading.read();
    const bool latestRead = !latest.missing && latest.problem.isEmpty() && latest.reading.read();
    if (syncedRead)
        m_number = synced.reading.number;
    if (latestRead)
        m_number = std::max(m_number, latest.reading.number);
    const bool syncedBad = !synced.missing && !syncedRead;
    if (syncedBad && !latestRead) {
        // Nothing whole is left to resume. The journal is replaced at once by
        // one that says so, before it is told: however soon the program is
        // stopped after, the next start tells it no more.
        hand(true);
        tellUnreadable(synced.problem.isEmpty() ? JournalFaultText(synced.reading.fault) : synced.problem);
    } else {
        // The later whole entry of the two: the latest, when the program was
        // killed before its synced write was done, or when the synced journal
        // is damaged; the synced one, when the latest was lost or cut short
        // by a power cut.
        const JournalReading* found = syncedRead ? &synced.reading : nullptr;
        if (latestRead && (!found || latest.reading.number > found->number))
            found = &latest.reading;
        // A journal that is not taken up again is replaced, with the first
        // event of this run, by one that says there is nothing to resume.
        // Until then it stays: a run stopped by the system while the question
        // is open (which closes the box) asks again next time.
        m_replacing = syncedBad;
        if (found && !found->entry.finished && WorthResuming(found->entry)) {
            const JournalEntry& entry = found->entry;
            if (m_ctx.messages.AskYesNo(ResumeQuestion(entry), QCoreApplication::translate("ShowJournal", "Resume")))
                RunHandler(m_ctx, [this, &entry] { ResumeShow(m_ctx, entry, m_evening); });
            else
                m_replacing = true;
        }
    }
    connect(&m_ctx.feed, &ShowFeed::settled, this, &ShowJournal::keep);
    // The evening put back is kept at once.
    if (m_ctx.progress.roundNumber > 0)
        keep();
    emit startedUp();
}

void ShowJournal::keep()
{
    if (!m_begun || m_finished)
        return;
    // Before the evening's first round the roster file holds all there is.
    if (!m_keeping && m_ctx.progress.roundNumber == 0) {
        if (m_replacing)
            hand(true);
        m_replacing = false;
        return;
    }
    m_keeping = true;
    m_replacing = false;
    hand(false);
}

void ShowJournal::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_keeping || m_replacing)
        hand(true);
    m_latestWriter->close();
    m_writer->close();
}

void ShowJournal::hand(bool finished)
{
    JournalEntry entry = TakeJournalEntry(m_ctx, m_evening);
    entry.finished = finished;
    ++m_number;
    m_writer->hand(entry, m_number);
    m_latestWriter->hand(entry, m_number);
    emit handedOver(m_number);
}

void ShowJournal::tellUnreadable(const QString& reason)
{
    m_ctx.messages.ShowMessage(QCoreApplication::translate("ShowJournal", "The journal of the last show could not be read from\n%1\n\n%2\n\n"
                                              "The show starts afresh.")
                                   .arg(m_path, reason),
                               QCoreApplication::translate("ShowJournal", "Resume"), MessageIcon::Warning);
}

// Told once an evening: the show goes on all the same, and every later change
// tries again.
void ShowJournal::tellNotWritten(const QString& reason)
{
    if (m_toldNotWritten || m_finished)
        return;
    m_toldNotWritten = true;
    m_ctx.messages.ShowMessage(QCoreApplication::translate("ShowJournal", "The journal of the show could not be written to\n%1\n\n%2\n\n"
                                              "The show goes on, but should the program stop, it could not "
                                              "be resumed.")
                                   .arg(m_path, reason),
                               QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
}

// The latest entry's own file only spares the last change a kill during a
// synced write: without it the synced journal still keeps the show.
void ShowJournal::tellLatestNotWritten(const QString& reason)
{
    if (m_toldLatestNotWritten || m_finished)
        return;
    m_toldLatestNotWritten = true;
    m_ctx.messages.ShowMessage(QCoreApplication::translate("ShowJournal", "The latest change to the show could not be written to\n%1\n\n%2\n\n"
                                              "The show goes on, and can still be resumed should the program "
                                              "stop: the journal\n%3\nis kept as before.")
                                   .arg(m_latestWriter->path(), reason, m_path),
                               QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
}
