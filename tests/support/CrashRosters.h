// The two rosters that the crash test alternates: twenty long names, and seven
// short ones, so that a file cut short could never pass for either.
#pragma once

#include <QStringList>

QStringList CrashRosterA();
QStringList CrashRosterB();
