// Rewrites a working roster file in an endless loop through the program's own
// store, alternating two rosters, until it is killed. Says "ready" once the first
// roster is in place.
#include "state/RosterStore.h"
#include "support/CrashRosters.h"
#include "screen/MessageSeam.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
class StderrSeam : public MessageSeam {
public:
    void ShowMessage(const QString& text, const QString&, MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    QString AskText(const QString&, const QString&, const QString&) override { return QString(); }
    bool AskYesNo(const QString&, const QString&) override { return false; }
};
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: roster_writer FILE\n");
        return 2;
    }
    StderrSeam seam;
    const QString path = QString::fromLocal8Bit(argv[1]);
    RosterStore store(path, seam);
    if (!store.save(CrashRosterA()))
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);
    for (bool useB = true;; useB = !useB)
        if (!store.save(useB ? CrashRosterB() : CrashRosterA()))
            return 1;
}
