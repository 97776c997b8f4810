// Reads a text file field by field: leading blanks skipped, a field ends at a
// comma or the line end, and a field wrapped in double quotes loses the quotes
// (and may then hold commas). Reads as it goes, so a huge file is never held whole.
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

    bool OpenForReading(const QString& path);
    // Reads from a device that is already open (a buffer, say).
    bool OpenForReading(QIODevice* device);
    bool AtEnd();
    QString ReadField();
    void CloseFile();

    QString errorString() const { return m_error; }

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
    QString m_error;
};

// The first `most` fields of the file at `path`, read and closed; nothing, with
// the reason in `error`, when it cannot be opened or read in full.
std::optional<QStringList> ReadFirstFields(const QString& path, qsizetype most, QString* error);
