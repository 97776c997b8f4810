// A handler abandoned part way. When the program is asked to quit (the
// system's stop, at logout or shutdown) while one of a handler's prompts or
// message boxes is open, the box closes as if cancelled, and every later one
// closes at once. Were the handler to run on, it would take those closings for
// answers: blank names for a roster, a list copied onto itself. So once a box
// has closed, the seam ends the handler there by throwing a HandlerAbandon,
// which Run() catches: nothing after the box runs, nothing more is written,
// and the event is never published as over (the journal keeps the show as it
// stood before it). Only a handler run through Run() is abandoned; elsewhere
// a box closed for the quit returns as before.
#pragma once

#include <functional>

class HandlerAbandon {
public:
    // Runs the handler to its end, or until it is abandoned: false then.
    static bool Run(const std::function<void()>& handler);

    // The program is asked to quit: from now on, a closed box ends its handler.
    static void QuitRequested();
    static bool Quitting();

    // For the seam, once a prompt or box has closed: abandons the handler
    // under way when the program is quitting and one runs through Run().
    static void PromptClosed();
};
