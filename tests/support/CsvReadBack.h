// Reads a comma-separated file back with python3's standard csv module, as a
// spreadsheet or a script of the quiz master's would, for tests.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Whether python3 is there to read with.
bool CanReadCsvWithPython();

// Every record of the file, each as its fields; none when python3 failed (the
// reason in `error`).
std::optional<QList<QStringList>> ReadCsvWithPython(const QString& path, QString* error = nullptr);
