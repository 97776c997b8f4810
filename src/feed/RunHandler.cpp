// Runs one handler, then publishes the show.
#include "feed/RunHandler.h"

#include "feed/ShowFeed.h"

void RunHandler(ShowContext& ctx, ShowHandler handler)
{
    handler(ctx);
    ctx.feed.publishSettled(ctx);
}

void RunHandler(ShowContext& ctx, const std::function<void()>& event)
{
    event();
    ctx.feed.publishSettled(ctx);
}
