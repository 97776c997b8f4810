// Joins a folder and a name with one "/" (a folder that already ends in one,
// the root, is not given a second), and names the per-user data folder.
#pragma once

#include <QString>

QString JoinFolder(const QString& folder, const QString& name);

// The program's own folder of the user's data: ~/.local/share/quandrel, or
// quandrel under $XDG_DATA_HOME. The working roster file lies there.
QString DataFolder();
