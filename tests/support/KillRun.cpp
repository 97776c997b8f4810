// What the kill tests take from their environment.
#include "support/KillRun.h"

#include "support/UnderSanitizer.h"

#include <QtGlobal>

KillRun KillRunFromEnvironment(const char* programVariable, const char* killsVariable, int kills,
                               int killsUnderSanitizer)
{
    KillRun run;
    run.program = qEnvironmentVariable(programVariable);
    // Unset or non-numeric text reads as 0, the same as an explicit 0.
    const int asked = qEnvironmentVariableIntValue(killsVariable);
    // Example: with the variable unset under a sanitizer, kills is killsUnderSanitizer; a variable
    // set to 3 gives 3 either way.
    run.kills = asked > 0 ? asked : UnderSanitizer() ? killsUnderSanitizer : kills;
    run.environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start with no display.
    run.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return run;
}
