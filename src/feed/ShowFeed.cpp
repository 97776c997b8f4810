// The one feed of the show.
#include "feed/ShowFeed.h"

#include "state/ShowContext.h"

#include <QMetaMethod>

void ShowFeed::publish(const ShowContext& ctx)
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&ShowFeed::changed)))
        return;
    ++m_published;
    emit changed(TakeSnapshot(ctx.state, ctx.progress), m_published);
}

void ShowFeed::publishSettled(const ShowContext& ctx)
{
    publish(ctx);
    emit settled();
}
