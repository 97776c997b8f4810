// The program from start to end: the application, the main window shown
// maximised, and the event loop.
#pragma once

int RunProgram(int argc, char** argv);
