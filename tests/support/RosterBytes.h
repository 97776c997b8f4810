// Roster files as bytes, for tests: lines ended by CR LF, a full roster's
// names, and whole files read and written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines, each followed by CR LF.
QByteArray CrLfLines(const QStringList& lines);

// A full roster: "Player1" to "Player20".
QStringList TwentyNames();

QByteArray ReadBytes(const QString& path);
// Writes the bytes as the whole file, making its folder when missing.
void WriteBytes(const QString& path, const QByteArray& bytes);
