// What the kill tests (test_crash_*) take from their environment: the program
// they kill again and again, named by a variable that CTest sets; how many
// times, which a variable of their own can change; and the environment the
// program runs in.
#pragma once

#include <QProcessEnvironment>
#include <QString>

struct KillRun {
    // Empty when `programVariable` is not set: the test then skips.
    QString program;
    // The number in `killsVariable` when it is above 0; otherwise the count
    // given, or the one for AddressSanitizer under it, where each start of a
    // program is slow.
    int kills = 0;
    // This process's environment with Qt on the offscreen platform.
    QProcessEnvironment environment;
};

KillRun KillRunFromEnvironment(const char* programVariable, const char* killsVariable, int kills,
                               int killsUnderSanitizer);
