// Reads a comma-separated file back with python3's csv module.
#include "support/CsvReadBack.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Opened as the csv module asks (newline=""), strictly as UTF-8; printed back
// as JSON, every character escaped.
const char* const kReadScript =
    "import csv, json, sys\n"
    "with open(sys.argv[1], newline='', encoding='utf-8', errors='strict') as f:\n"
    "    rows = list(csv.reader(f, strict=True))\n"
    "sys.stdout.write(json.dumps(rows, ensure_ascii=True))\n";

} // namespace

bool CanReadCsvWithPython()
{
    // findExecutable searches PATH and gives an empty string when python3 is not on it.
    return !QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty();
}

std::optional<QList<QStringList>> ReadCsvWithPython(const QString& path, QString* error)
{
    QProcess python;
    // The script goes inline through -c, and the path after it becomes sys.argv[1] inside the
    // script.
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(kReadScript), path});
    // A run that outlasts 30 seconds, crashes or exits nonzero counts as failure; in strict mode a
    // csv.Error or a UnicodeDecodeError ends the script nonzero.
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        if (error)
            *error = python.errorString() + u' ' + QString::fromLocal8Bit(python.readAllStandardError());
        return std::nullopt;
    }
    // Output that is not JSON gives an empty document, whose array() is empty, so the result is
    // then an empty list of rows.
    const QJsonDocument document = QJsonDocument::fromJson(python.readAllStandardOutput());
    QList<QStringList> rows;
    for (const QJsonValue& row : document.array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return rows;
}
