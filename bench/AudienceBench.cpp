// The audience display's cost, on the real main window with 20 players and the
// statistics panel on, and the display opened from the View menu full screen
// on a second screen of 3840 x 2160 (the offscreen platform is given a laptop
// screen and that one; on an X server, whatever screens it has):
//   1. the time from a Correct, Wrong or Bank (the button's click, its handler
//      and the feed) to the display's finished repaint, and that repaint alone;
//   2. the main window's handler time with the display closed and open;
//   3. the memory the open display adds, as an ordinary 1280 x 720 window and
//      full screen.
#include "BenchShow.h"
#include "Median.h"
#include "ProcessMemory.h"

#include "feed/ShowFeed.h"
#include "audience/AudienceDisplay.h"
#include "audience/AudienceSwitch.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

// Calls a measurement; QUANDREL_BENCH_CALLS changes it.
const int kCalls = qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS") > 0
    ? qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS")
    : 300;

// The calling thread's processor time in milliseconds: what the work itself
// cost, whatever else the machine was running.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void startRound(BenchShow& show)
{
    show.ui().txttime->setText(QStringLiteral("30000"));
    show.ui().cmdStart->click();
    show.ui().Timer1->stop();
    show.messages().clear();
    BenchShow::settle();
}

void stopRound(BenchShow& show)
{
    show.ui().cmdstop->click();
    show.messages().clear();
    BenchShow::settle();
}

struct Answer {
    const char* name;
    QPushButton* button;
    int correctBefore; // untimed correct answers before each call, cycling up to this
};

void rememberPlace(const QString& screen, int index, QRect windowed, bool fullScreen)
{
    QSettings settings(QSettings::UserScope, QStringLiteral("quandrel"), QStringLiteral("quandrel"));
    settings.clear();
    settings.beginGroup(QStringLiteral("AudienceDisplay"));
    settings.setValue(QStringLiteral("screen"), screen);
    settings.setValue(QStringLiteral("screenIndex"), index);
    settings.setValue(QStringLiteral("windowed"), windowed);
    settings.setValue(QStringLiteral("fullScreen"), fullScreen);
    settings.setValue(QStringLiteral("screens"), int(QGuiApplication::screens().size()));
}

AudienceDisplay* openDisplay(BenchShow& show)
{
    show.ui().audiencedisplay->trigger();
    AudienceDisplay* display = show.window().audience().display();
    QElapsedTimer waited;
    waited.start();
    while (display && !(display->windowHandle() && display->windowHandle()->isExposed()) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Past the window manager's grace, so that the size is final.
    QElapsedTimer grace;
    grace.start();
    while (grace.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    BenchShow::settle();
    return display;
}

void closeDisplay(BenchShow& show)
{
    if (AudienceDisplay* display = show.window().audience().display())
        display->close();
    BenchShow::settle();
}

// Each answer timed from its click to the display's repaint: the click (the
// handler and the feed), then the main window's repaint, then the display's.
void repaintTimes(BenchShow& show, AudienceDisplay& display, const Answer& answer)
{
    std::vector<double> toRepainted;
    std::vector<double> displayRepaint;
    std::vector<double> displayCpu;
    startRound(show);
    for (int call = 0; call < kCalls; ++call) {
        for (int before = 0; before < call % (answer.correctBefore + 1); ++before)
            show.ui().right->click();
        BenchShow::settle();
        QElapsedTimer clock;
        clock.start();
        answer.button->click();
        QCoreApplication::sendPostedEvents(&show.window(), QEvent::UpdateRequest);
        const double mainDone = msSince(clock);
        const double cpuBefore = cpuMs();
        QCoreApplication::sendPostedEvents(&display, QEvent::UpdateRequest);
        const double displayDone = msSince(clock);
        displayCpu.push_back(cpuMs() - cpuBefore);
        toRepainted.push_back(displayDone);
        displayRepaint.push_back(displayDone - mainDone);
    }
    stopRound(show);
    std::printf("%-8s click to display repainted: median %6.2f ms, 95th %6.2f ms, max %6.2f ms;"
                " display repaint alone: median %6.2f ms, 95th %6.2f ms, processor time median %6.2f ms\n",
                answer.name, Median(toRepainted), Percentile(toRepainted, 0.95),
                Percentile(toRepainted, 1.0), Median(displayRepaint), Percentile(displayRepaint, 0.95),
                Median(displayCpu));
}

// The display's own part of each handler: from the feed's call of the
// display to its return (the scene worked out, the labels set), timed by two
// listeners connected before and after the display's.
struct FollowTimer {
    QElapsedTimer clock;
    std::vector<double> times;
    bool timing = false;
};

// The click alone: the handler and the feed with whatever listens to it.
double handlerMedian(BenchShow& show, const Answer& answer)
{
    std::vector<double> times;
    startRound(show);
    for (int call = 0; call < kCalls; ++call) {
        for (int before = 0; before < call % (answer.correctBefore + 1); ++before)
            show.ui().right->click();
        BenchShow::settle();
        QElapsedTimer clock;
        clock.start();
        answer.button->click();
        times.push_back(msSince(clock));
        BenchShow::settle();
    }
    stopRound(show);
    return Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString screens = folder.filePath(QStringLiteral("screens.json"));
        QFile json(screens);
        if (!json.open(QIODevice::WriteOnly)
            || json.write(R"({"screens": [
                {"name": "laptop", "x": 0, "y": 0, "width": 1920, "height": 1080},
                {"name": "projector", "x": 1920, "y": 0, "width": 3840, "height": 2160}]})")
                < 0)
            return 1;
        json.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));

    BenchShow show;
    const Answer answers[] = {{"Correct", show.ui().right, 0},
                              {"Wrong", show.ui().wrong, 3},
                              {"Bank", show.ui().cmdbank, 8}};

    std::printf("-- 2. Handler time (the click: handler and feed), median of %d calls\n", kCalls);
    double closedTimes[3];
    for (int i = 0; i < 3; ++i)
        closedTimes[i] = handlerMedian(show, answers[i]);
    FollowTimer follow;
    QObject::connect(&show.window().feed(), &ShowFeed::changed, [&follow] {
        follow.timing = true;
        follow.clock.start();
    });
    const auto connectFollowEnd = [&] {
        QObject::connect(&show.window().feed(), &ShowFeed::changed, show.window().audience().display(), [&follow] {
            if (follow.timing)
                follow.times.push_back(double(follow.clock.nsecsElapsed()) / 1e6);
            follow.timing = false;
        });
    };
    const auto report = [&](const char* how, QSize size) {
        std::printf("display open, %s %d x %d:\n", how, size.width(), size.height());
        for (int i = 0; i < 3; ++i) {
            follow.times.clear();
            const double open = handlerMedian(show, answers[i]);
            std::printf("  %-8s closed %6.3f ms, open %6.3f ms: %+6.3f ms; the display's own part %6.4f ms\n",
                        answers[i].name, closedTimes[i], open, open - closedTimes[i], Median(follow.times));
        }
    };

    // 3. Memory, as a 1280 x 720 window on the second screen, then full screen.
    QScreen* second = QGuiApplication::screens().size() > 1 ? QGuiApplication::screens().at(1)
                                                             : QGuiApplication::primaryScreen();
    const QRect windowed(second->availableGeometry().topLeft() + QPoint(40, 40), QSize(1280, 720));
    const long before = AnonymousKiB();
    rememberPlace(second->name(), int(QGuiApplication::screens().indexOf(second)), windowed, false);
    AudienceDisplay* display = openDisplay(show);
    if (!display) {
        std::fprintf(stderr, "the display did not open\n");
        return 1;
    }
    const QSize windowedSize = display->size();
    const long windowedKiB = AnonymousKiB();
    connectFollowEnd();
    report("a window", windowedSize);
    closeDisplay(show);
    const long afterClose = AnonymousKiB();
    rememberPlace(second->name(), int(QGuiApplication::screens().indexOf(second)), windowed, true);
    display = openDisplay(show);
    const QSize fullSize = display->size();
    const long fullKiB = AnonymousKiB();
    connectFollowEnd();
    report("full screen", fullSize);

    std::printf("\n-- 1. Click to the display's finished repaint, full screen %d x %d, %d calls\n", fullSize.width(),
                fullSize.height(), kCalls);
    for (const Answer& answer : answers)
        repaintTimes(show, *display, answer);

    const double backingKiB = double(fullSize.width()) * fullSize.height() * 4 / 1024;
    std::printf("\n-- 3. Memory the open display adds (anonymous resident memory)\n");
    std::printf("window %d x %d: %+ld KiB\n", windowedSize.width(), windowedSize.height(), windowedKiB - before);
    std::printf("after closing it: %+ld KiB\n", afterClose - before);
    std::printf("full screen %d x %d: %+ld KiB, of which the window's own image (4 bytes a pixel) %.0f KiB,"
                " the rest %+.0f KiB\n",
                fullSize.width(), fullSize.height(), fullKiB - before, backingKiB, double(fullKiB - before) - backingKiB);
    closeDisplay(show);
    return 0;
}
