// The program from start to end: the application, one copy at a time per user,
// the main window shown maximised, and the event loop.
#pragma once

class MessageSeam;
class QString;

int RunProgram(int argc, char** argv);

// Everything after the application is made, over the data folder given: a
// later copy tells the quiz master that the program is already running, brings
// the running copy's window to the front and ends with 0, touching nothing;
// the one copy tidies its folder, then runs the show until it ends.
int RunOneCopy(MessageSeam& messages, const QString& dataFolder);
