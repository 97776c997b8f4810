// The test fixture's real main window as the benchmarks use it.
#include "BenchShow.h"

#include "app/MaximisedShow.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>

// Builds the fixture's roster from the first `players` names as CRLF lines. The window is shown
// maximised, then events are polled in 50 ms slices for up to 5 s until the window is exposed. The
// settle afterwards lets the first full paint happen before anything is measured.
BenchShow::BenchShow(int players) : ShowFixture(CrLfLines(PlayerNames(players)))
{
    ShowMaximised(&window());
    QElapsedTimer waited;
    waited.start();
    while (!(window().windowHandle() && window().windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
    // The statistics panel on, as the quiz master keeps it during a round.
    ui().ongoingstats->trigger();
    settle();
}

// Settles so that deferred deletions and pending repaints run before the fixture is torn down.
BenchShow::~BenchShow()
{
    settle();
}

QStringList BenchShow::PlayerNames(int count)
{
    static const QStringList names = {
        QStringLiteral("Dee"),       QStringLiteral("Rajesh"),    QStringLiteral("Lou"),
        QStringLiteral("Margaret"),  QStringLiteral("Tom"),       QStringLiteral("Siobhan"),
        QStringLiteral("Ade"),       QStringLiteral("Christopher"), QStringLiteral("Mei"),
        QStringLiteral("Oluwaseun"), QStringLiteral("Kit"),       QStringLiteral("Fergus"),
        QStringLiteral("Anna-Lena"), QStringLiteral("Bo"),        QStringLiteral("Priya"),
        QStringLiteral("Hamish"),    QStringLiteral("Zofia"),     QStringLiteral("Jean-Luc"),
        QStringLiteral("Ines"),      QStringLiteral("Gareth")};
    // mid clamps the count: 25 gives all 20 names, and 0 gives an empty list.
    return names.mid(0, count);
}

void BenchShow::settle()
{
    // Three passes, not a loop until idle. Handling one batch can post more events, such as a
    // deletion that queues an update. DeferredDelete is sent explicitly each pass so that objects
    // given to deleteLater are actually freed here.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
