// Whether a file exists, and what stands at a path. Given a folder path ending
// in "/", whether the folder holds an ordinary file.
#pragma once

#include <QString>

// The file's name, or "" when there is no such file. For a path that ends in
// "/": the name of an ordinary file in that folder (sub-folders, hidden files and
// special files do not count), or "" when it holds none or does not exist.
QString FileExists(const QString& path);

// What stands at a path once symbolic links are followed. A link that leads
// nowhere is Missing: writing to it creates the file it names.
enum class FileKind { Missing, Ordinary, Folder, Device, Pipe, Socket, Unreachable };

// Unreachable: the system would not say (a folder on the way that may not be
// searched, a loop of links); opening the path then gives the reason.
FileKind KindOf(const QString& path);
// The kind of a file of this mode (st_mode, as stat gives it).
FileKind KindOfMode(unsigned int mode);

// Why a path of this kind is no file to read a list from or to replace, in
// words ("It is a folder, not an ordinary file."); empty for Missing, Ordinary
// and Unreachable.
QString NotOrdinaryReason(FileKind kind);
