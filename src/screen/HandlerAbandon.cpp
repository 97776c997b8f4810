// A handler abandoned part way when the program quits while a box is open.
#include "screen/HandlerAbandon.h"

namespace {
// Handlers running through Run() now: one within another's box, at most a few.
int g_handlersRunning = 0;
bool g_quitAsked = false;
} // namespace

bool HandlerAbandon::Run(const std::function<void()>& handler)
{
    ++g_handlersRunning;
    try {
        handler();
    } catch (const HandlerAbandon&) {
        --g_handlersRunning;
        return false;
    }
    --g_handlersRunning;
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

void HandlerAbandon::PromptClosed()
{
    if (g_quitAsked && g_handlersRunning > 0)
        throw HandlerAbandon();
}
