// The program from start to end: the application, one copy at a time per user,
// the main window shown maximised, and the event loop.
#pragma once

class MessageSeam;
class QString;

int RunProgram(int argc, char** argv);

// Everything after the application is made, over the data folder given: a
// later copy, when the copy holding the folder's lock answers, tells the quiz
// master that the program is already running, brings the running copy's
// window to the front and ends with 0, touching nothing; the one copy tidies
// its folder, then runs the show until it ends. A lock file that no running
// copy holds is taken over; where no lock can be had (a read-only or full
// folder, a folder in the lock file's place), the program says why and runs
// the show without its journal.
int RunOneCopy(MessageSeam& messages, const QString& dataFolder);
