// A handler abandoned part way. When the program is asked to quit (the
// system's stop, at logout or shutdown) while one of a handler's prompts or
// message boxes is open, the box closes as if cancelled, and every later one
// closes at once. Were the handler to run on, it would take those closings for
// answers: blank names for a roster, a list copied onto itself. So once a box
// has closed, the seam ends the handler there by throwing a HandlerAbandon,
// which Run() catches: nothing after the box runs, nothing more is written,
// and the event is never published as over (the journal keeps the show as it
// stood before it). Only a box that a handler run through Run() opened itself
// ends it (never one opened by something else while that handler's own box
// was open, whose closing returns as before): what is thrown passes through
// the handler's own code alone.
#pragma once

#include <functional>

class HandlerAbandon {
public:
    // Runs the handler to its end, or until it is abandoned: false then.
    static bool Run(const std::function<void()>& handler);

    // The program is asked to quit: from now on, a closed box ends its handler.
    static void QuitRequested();
    static bool Quitting();

    // For the seam, around each prompt or box it opens. Once it has closed,
    // abandons the handler that opened it, when the program is quitting and
    // that handler runs through Run().
    static void BoxOpening();
    static void BoxClosed();
};
