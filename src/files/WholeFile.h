// Writes a whole file of bytes in one step: the new file is written beside
// the old one, reaches the disk, and only then takes its place.
#pragma once

#include <QByteArray>
#include <QString>

// The error text, empty on success. After a failure the previous file of that
// name, if any, is left as it was.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
