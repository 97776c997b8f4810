// What a running process of the program has set up, as the system reports it.
#pragma once

#include <QtGlobal>

// True once the process catches SIGTERM: the program has installed its clean
// stop and is coming up (it does so before its first window).
bool CatchesTerminate(qint64 pid);
