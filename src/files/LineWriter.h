// Writes a text file line by line, each line followed by CR LF, as UTF-8.
// The new file is written beside the old one and replaces it in one step when
// it is closed: until then, and after any failure, the previous file stays as
// it was. Only an ordinary file (after following links) is ever replaced.
#pragma once

#include <QString>

#include <memory>

class FileReplacement;

class LineWriter {
public:
    LineWriter();
    // A file never closed is thrown away; the previous file stays.
    ~LineWriter();

    // Starts the new file. False, with errorString(), when it cannot be made
    // (no such folder, no permission, a name the file system refuses) or when
    // something other than an ordinary file stands at the path (a folder, a
    // device, a named pipe), which is never replaced.
    bool OpenForWriting(const QString& path);
    void WriteLine(const QString& text);
    // Puts the new file in place and syncs its folder, so that the new name
    // outlasts a power cut. False, with errorString(), when it could not be
    // written in full; the previous file is then left untouched.
    bool CloseFile();

    QString errorString() const { return m_error; }

private:
    void fail(const QString& reason);

    std::unique_ptr<FileReplacement> m_file;
    QString m_path;
    bool m_empty = true;
    QString m_error;
};

// Writes the lines as one file in one step; the error text is empty on success.
QString WriteAllLines(const QString& path, const QStringList& lines);
