// The test fixture's real main window as the benchmarks use it: twenty players,
// shown maximised (offscreen unless a display is chosen), with the statistics
// panel on.
#pragma once

#include "support/ShowFixture.h"

#include <QStringList>

class BenchShow : public ShowFixture {
public:
    explicit BenchShow(int players = 20);
    ~BenchShow();

    // Twenty first names of different lengths; the first `count` of them.
    static QStringList PlayerNames(int count = 20);

    // Replaces the working roster file with these names.
    void writeRoster(const QStringList& names) { ShowFixture::writeRoster(CrLfLines(names)); }

    // Runs the event loop until nothing is left to do (repaints and deferred
    // deletions included).
    static void settle();
};
