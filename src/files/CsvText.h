// Fields and lines of a comma-separated file as RFC 4180 writes them, and texts
// made safe from being taken for formulas by a spreadsheet.
#pragma once

#include <QString>
#include <QStringList>

// The field as written: in double quotes, with its own double quotes doubled,
// when it holds a comma, a semicolon, a double quote, a line break, or blanks
// at either end; otherwise as it is.
QString CsvField(const QString& text);

// The fields written and joined by commas (no line end).
QString CsvLine(const QStringList& fields);

// A text that a spreadsheet would run as a formula (one starting with "=",
// "+", "-", "@", a tab or a carriage return) with an apostrophe in front, as spreadsheet programs expect
// of text meant to stay text; any other text as it is.
QString FormulaSafe(const QString& text);
