// The journal's bytes. A header of 24 bytes (the mark "QNDRJRNL", the format's
// version, the entry's number, the body's length), the body, and a SHA-256 of
// header and body. The body holds every field of the entry in a fixed order,
// in big-endian bytes, texts as UTF-16 with their length.
//
// A journal is trusted whole or not at all: a file cut short, damaged, of
// another version, or whose figures lie outside what the show can hold (more
// than 20 players, a chain level or a time out of range, a number that is no
// number, more lines or rounds than the show makes) reads as nothing but its
// fault.
#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

enum class JournalFault { None, CutShort, Damaged, OtherVersion, OutOfRange, TooLarge };

struct JournalReading {
    JournalFault fault = JournalFault::None;
    // The entry's number: of two entries, the later has the higher, across
    // the runs of the program too.
    quint64 number = 0;
    JournalEntry entry;

    bool read() const { return fault == JournalFault::None; }
};

// The version written when the show has a question card: 3, which adds the
// card after the evening's record. Without one, version 1, the first
// release's, is written, and read as ever; no journal of version 2 was ever
// written. The body alone (EncodeJournalBody) holds the card when there is one.
inline constexpr quint32 kJournalVersion = 3;
inline constexpr quint32 kFirstJournalVersion = 1;
// A journal larger than this is not read.
inline constexpr qint64 kMaxJournalBytes = 64 * 1024 * 1024;
// Where the entry's number stands in the header, as 8 big-endian bytes.
inline constexpr int kJournalNumberOffset = 12;

QByteArray EncodeJournal(const JournalEntry& entry, quint64 number);
JournalReading DecodeJournal(const QByteArray& bytes);

// The body alone, without header and check sum.
QByteArray EncodeJournalBody(const JournalEntry& entry);
// `version` 1 reads a body without a card; any other, one with a card.
JournalReading DecodeJournalBody(const QByteArray& body, quint32 version = kJournalVersion);

// Why a journal could not be read, as a sentence: "It is cut short."
QString JournalFaultText(JournalFault fault);
