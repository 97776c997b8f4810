// Ends the program cleanly, with status 0, when the system asks it to stop
// (SIGTERM, SIGINT or SIGHUP, as at logout): every window closes and every
// event loop returns. A handler whose prompt or box is open then is abandoned
// where it stands (HandlerAbandon), never run on as if the box were answered.
#pragma once

namespace QuitOnSignal {
void install();
// True once a stop was asked for.
bool requested();
}
