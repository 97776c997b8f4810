// Writes a whole file of bytes in one step: the new file is written beside
// the old one, reaches the disk, and only then takes its place; the folder is
// synced after it, so that the new file outlasts a power cut.
#pragma once

#include <QByteArray>
#include <QString>

// The error text, empty on success. After a failure the previous file of that
// name, if any, is left as it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
