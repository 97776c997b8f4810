// A file replaced in one step: the new bytes go to a temporary file beside it,
// which takes the file's name only once it is whole. The temporary file's name
// is the file's own followed by ".quandrel-unfinished-" and six letters or
// digits, so that nothing a person names can be taken for one; what a crash
// leaves of it may be removed by that name alone.
#pragma once

#include <QByteArray>
#include <QString>

class FileReplacement {
public:
    // A link at the path is followed: the file it leads to is replaced, and
    // the link stays.
    explicit FileReplacement(const QString& path);
    // A temporary file not put in place is removed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Makes the temporary file, with the permissions of the file it replaces
    // (or the ordinary ones for a new file). False, with errorString(), when
    // it cannot be made, or when the file there may not be written.
    bool open();
    // False, with errorString(), when the bytes could not all be written.
    bool write(const QByteArray& bytes);
    // What was written reaches the disk.
    bool sync();
    // The temporary file takes the file's name. False, with errorString(),
    // when it could not; the file before is then left as it was.
    bool commit();
    // Throws the temporary file away; the file before stays.
    void cancel();

    QString errorString() const { return m_error; }
    // The file replaced, links followed.
    const QString& target() const { return m_target; }

    // Whether `name` is the name of one of these temporary files for a file
    // named `fileName` (both without a folder).
    static bool IsTemporaryOf(const QString& fileName, const QString& name);

private:
    bool flushBuffer();
    bool fail(int error);

    QString m_target;
    QString m_temporary;
    QByteArray m_buffer;
    int m_fd = -1;
    QString m_error;
};
