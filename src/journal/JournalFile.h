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

// Writes the bytes beside the journal, syncs them, puts them in its place and
// syncs the folder. The error text, empty on success; the journal before
// stays as it was after a failure.
QString WriteJournalFile(const QString& path, const QByteArray& bytes);
