// Reads a text file field by field: leading blanks skipped, a field ends at a
// comma or the line end, and a field wrapped in double quotes loses the quotes
// (and may then hold commas). Reads as it goes, so a huge file is never held
// whole, and stops after a bounded amount: a list holds 20 names at most.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

class FieldReader {
public:
    // Bytes of one field beyond this are skipped, not kept.
    static constexpr qsizetype kMaxFieldBytes = 1024 * 1024;
    // Nothing beyond this many bytes of a file is read: the file then ends there.
    static constexpr qint64 kMaxReadBytes = 4 * 1024 * 1024;

    // Opens an ordinary file (after following links); anything else (a device,
    // a named pipe, a folder) is refused unopened, with the reason.
    bool OpenForReading(const QString& path);
    // Reads from a device that is already open (a buffer, say).
    bool OpenForReading(QIODevice* device);
    bool AtEnd();
    QString ReadField();
    void CloseFile();

    QString errorString() const { return m_error; }
    // Whether any byte read so far was a NUL: no list of names holds one.
    bool sawNul() const { return m_sawNul; }
    // Whether the last path opened was refused for not being an ordinary file.
    bool notOrdinary() const { return m_notOrdinary; }

private:
    int peekByte();
    int takeByte();
    bool fill();
    // Moves on to the next of the three stop bytes (or the end), keeping what it
    // passes in `kept` when given.
    void scanUntil(const char (&stops)[4], QByteArray* kept);

    QFile m_file;
    QIODevice* m_device = nullptr;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_readBytes = 0;
    bool m_fieldCut = false;
    bool m_sawNul = false;
    bool m_notOrdinary = false;
    QString m_error;
};

// Why a file gave no fields: it could not be opened or read, or it is no list
// of names at all (not an ordinary file, or a file holding NUL bytes).
enum class ReadFailure { None, Unreadable, NotAList };

// The first `most` fields of the file at `path`, read and closed; nothing, with
// the reason in `error` (and its kind in `failure` when given), when the file
// cannot be opened or read in full, or is not a list of names.
std::optional<QStringList> ReadFirstFields(const QString& path, qsizetype most, QString* error,
                                           ReadFailure* failure = nullptr);
