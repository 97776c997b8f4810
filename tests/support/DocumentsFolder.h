// Points the user's documents folder at a folder of the test's own, so that
// what the program offers or makes there never touches the real one.
#pragma once

#include <QString>

// Makes `folder` the documents folder from now on (through a user-dirs file
// in a configuration folder beside it) and returns it.
QString UseDocumentsFolder(const QString& folder);
