// The program's own settings file (QSettings), kept beside nothing of the
// user's rosters: $XDG_CONFIG_HOME/quandrel/quandrel.conf.
#pragma once

#include <QSettings>

#include <memory>

// The program has no organisation name (it would move the roster's folder), so
// the settings are named after the program twice rather than after an unknown
// organisation. The file is readable and writable by the user alone (it holds
// the scoreboard links' key).
std::unique_ptr<QSettings> ProgramSettings();
