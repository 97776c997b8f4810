// The program's command line: --help and --version answered, and an unknown
// option refused, before any window is made or the roster is touched.
#pragma once

#include <optional>

// Reads the command line as Qt programs do: help and version are printed and
// an unknown option refused, each ending the program there. An argument that
// is no option gives the exit status 1; otherwise nothing, and the program
// goes on. Qt's own window-system options
// (-platform, -style, -geometry, ...) are let through for the application.
std::optional<int> ReadCommandLine(int argc, char** argv);
