// Roster files as bytes, for tests: lines ended by CR LF, and whole files read
// and written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines, each followed by CR LF.
QByteArray CrLfLines(const QStringList& lines);

QByteArray ReadBytes(const QString& path);
// Writes the bytes as the whole file, making its folder when missing.
void WriteBytes(const QString& path, const QByteArray& bytes);
