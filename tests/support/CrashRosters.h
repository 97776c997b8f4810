// The two rosters that the crash test alternates: twenty long names, and seven
// short ones, so that a file cut short could never pass for either; and the
// roster that the kill test's driver types in first.
#pragma once

#include <QStringList>

QStringList CrashRosterA();
QStringList CrashRosterB();

// Nineteen names with letters beyond ASCII, one short of a full roster so that
// a player can still be added.
QStringList CrashRosterNineteen();
