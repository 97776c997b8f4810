// Ends a start-up probe once its main window has been shown and painted in full.
#include "FirstPaintWatch.h"

#include "Stopwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

FirstPaintWatch::FirstPaintWatch(QCoreApplication* app, std::int64_t originNs)
    : QObject(app), m_originNs(originNs)
{
    app->installEventFilter(this);
}

std::int64_t FirstPaintWatch::OriginFromArguments(int argc, char** argv)
{
    return argc > 1 ? std::strtoll(argv[1], nullptr, 10) : MonotonicNs();
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The main window's own paint event opens its first frame; the children
    // are painted and the frame is flushed within the same repaint, so the
    // queued call runs once the whole frame is done.
    if (!m_painted && event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
        m_painted = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &FirstPaintWatch::finish, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintWatch::finish()
{
    const std::int64_t elapsed = MonotonicNs() - m_originNs;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first_paint_ns=%lld peak_rss_kib=%ld\n", static_cast<long long>(elapsed), usage.ru_maxrss);
    std::fflush(stdout);
    QCoreApplication::quit();
}
