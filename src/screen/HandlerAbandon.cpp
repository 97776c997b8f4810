// A handler abandoned part way when the program quits while a box is open.
#include "screen/HandlerAbandon.h"

#include <vector>

namespace {
// The seam's boxes open now, one within another's event loop.
int g_boxesOpen = 0;
// For each handler running through Run(), innermost last: the boxes that were
// open when it began. A box closing with as many still open was its own.
std::vector<int> g_handlersRunning;
bool g_quitAsked = false;

struct RunningHandler {
    RunningHandler() { g_handlersRunning.push_back(g_boxesOpen); }
    ~RunningHandler() { g_handlersRunning.pop_back(); }
};
} // namespace

bool HandlerAbandon::Run(const std::function<void()>& handler)
{
    const RunningHandler running;
    try {
        handler();
    } catch (const HandlerAbandon&) {
        return false;
    }
    return true;
}

void HandlerAbandon::QuitRequested()
{
    g_quitAsked = true;
}

bool HandlerAbandon::Quitting()
{
    return g_quitAsked;
}

void HandlerAbandon::BoxOpening()
{
    ++g_boxesOpen;
}

void HandlerAbandon::BoxClosed()
{
    --g_boxesOpen;
    if (g_quitAsked && !g_handlersRunning.empty() && g_handlersRunning.back() == g_boxesOpen)
        throw HandlerAbandon();
}
