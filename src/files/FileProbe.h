// Whether a file exists. Given a folder path ending in "/", whether the folder
// holds an ordinary file.
#pragma once

#include <QString>

// The file's name, or "" when there is no such file. For a path that ends in
// "/": the name of an ordinary file in that folder (sub-folders, hidden files and
// special files do not count), or "" when it holds none or does not exist.
QString FileExists(const QString& path);
