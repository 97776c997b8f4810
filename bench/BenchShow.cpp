// The real main window for the benchmarks.
#include "BenchShow.h"

#include "app/MaximisedShow.h"
#include "files/LineWriter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdlib>

BenchShow::BenchShow(int players)
{
    QDir().mkpath(QFileInfo(rosterPath()).absolutePath());
    writeRoster(PlayerNames(players));
    m_window = std::make_unique<QuandrelWindow>(m_messages, rosterPath());
    ShowMaximised(m_window.get());
    QElapsedTimer waited;
    waited.start();
    while (!(m_window->windowHandle() && m_window->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
    // The statistics panel on, as the quiz master keeps it during a round.
    ui().ongoingstats->trigger();
    settle();
}

BenchShow::~BenchShow()
{
    m_window.reset();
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
    return names.mid(0, count);
}

void BenchShow::writeRoster(const QStringList& names)
{
    const QString error = WriteAllLines(rosterPath(), names);
    if (!error.isEmpty()) {
        qCritical("cannot write the roster file: %s", qPrintable(error));
        std::exit(1);
    }
}

void BenchShow::settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
