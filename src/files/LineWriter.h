// Writes a text file line by line, each line followed by CR LF, as UTF-8.
// The file is replaced in one step when it is closed: until then, and after any
// failure, the previous file stays as it was.
#pragma once

#include <QByteArray>
#include <QString>

class LineWriter {
public:
    bool OpenForWriting(const QString& path);
    void WriteLine(const QString& text);
    // Puts the new file in place. False, with errorString(), when it could not be
    // written in full; the previous file is then left untouched.
    bool CloseFile();

    QString errorString() const { return m_error; }

private:
    QString m_path;
    QByteArray m_content;
    bool m_open = false;
    QString m_error;
};

// Writes the lines as one file in one step; the error text is empty on success.
QString WriteAllLines(const QString& path, const QStringList& lines);
