// The program's own settings file.
#include "files/ProgramSettings.h"

std::unique_ptr<QSettings> ProgramSettings()
{
    const QString program = QStringLiteral("quandrel");
    return std::make_unique<QSettings>(QSettings::UserScope, program, program);
}
