// Export Evening: the evening's record written to a comma-separated file that
// the quiz master chooses.
#pragma once

#include "record/EveningRecord.h"

#include <QString>

#include <functional>

class MessageSeam;

// Asks the quiz master for the file to write, starting from the suggested
// path; an empty answer when they cancel.
using ExportFileChoice = std::function<QString(const QString& suggestedPath)>;

// "quandrel-YYYY-MM-DD.csv" (or another suffix), dated by the evening's first
// round (today before any round).
QString EveningFileName(const EveningRecord& record, const QString& suffix = QStringLiteral("csv"));

// The user's documents folder, made when it is missing; the home folder when
// it cannot be.
QString EveningExportFolder();

// With no round played: "No rounds played yet", and nothing is asked or
// written. Otherwise asks for a file, suggesting the evening's file name in
// the documents folder, and writes the record there in one step (an old file
// of that name stays whole until the new one replaces it). A file that cannot
// be written is told with its path and the reason. True when written.
bool ExportEvening(const EveningRecord& record, MessageSeam& messages, const ExportFileChoice& choose);
