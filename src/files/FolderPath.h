// Joins a folder and a name with one "/" (a folder that already ends in one,
// the root, is not given a second).
#pragma once

#include <QString>

QString JoinFolder(const QString& folder, const QString& name);
