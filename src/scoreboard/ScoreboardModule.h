// Loads the browser scoreboard's server, a library of its own (see
// web/ScoreboardService.h), and makes one; the library stays loaded until the
// program ends. Where it cannot be loaded, the server says why and never serves.
#pragma once

#include "feed/ShowSnapshot.h"
#include "web/ScoreboardService.h"

#include <QStringList>

#include <functional>
#include <memory>

class ShowFeed;

class ScoreboardModule {
public:
    static std::unique_ptr<ScoreboardService> make(ShowFeed& feed, std::function<ShowSnapshot()> snapshotNow);

    // Where the library is looked for: beside the installed program, then in
    // the build it was built in.
    static QStringList places();
};
