// The journal's file beside the working roster file: read whole at start-up,
// and replaced whole at every change. Only an ordinary file is read or
// replaced; anything else in its place is left alone.
#pragma once

#include "journal/JournalFormat.h"

#include <QString>

struct JournalFileReading {
    // No journal: the program has not kept one in this folder yet.
    bool missing = false;
    // Why the file could not be read, in words (the system's reason, or what
    // stands in its place); empty when it was read.
    QString problem;
    // What its bytes hold, once read: an entry, or its fault.
    JournalReading reading;
};

JournalFileReading ReadJournalFile(const QString& path);

// How a journal file is replaced: synced, so that it outlasts a power cut
// (the bytes synced before they take the file's place, and the folder after);
// or only handed to the system, which outlasts the program being killed and
// costs no wait for the disk.
enum class JournalSync { Synced, Unsynced };

// Writes the bytes beside the file and puts them in its place in one step.
// The error text, empty on success; the file before stays as it was after a
// failure.
QString WriteJournalFile(const QString& path, const QByteArray& bytes, JournalSync sync);
