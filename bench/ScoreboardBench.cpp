// The browser scoreboard's cost, on the real main window with 20 players,
// serving on the loopback address:
//   1. the time from a Correct (the click, its handler and the feed) to the
//      page showing it (its next frame after the change), with 1 and with 50
//      scoreboard pages open in headless Chromium: the first and the last page;
//   2. the UI thread's cost of publishing one change to 50 pages: the scene
//      worked out, written as JSON and queued for each page, then written to
//      their sockets;
//   3. the memory (anonymous, of the process) with 200 idle pages connected,
//      beside none: the pages are WebSockets of a second process.
//
//   bench_scoreboard                       the three, printed
//   bench_scoreboard --idle-pages URL ORIGIN N   (the second process)
#include "BenchShow.h"
#include "Median.h"
#include "ProcessMemory.h"
#include "Stopwatch.h"
#include "support/FreePorts.h"

#include "feed/ShowFeed.h"
#include "web/ConnectionGate.h"
#include "web/PageSockets.h"
#include "web/ScoreboardServer.h"
#include "scoreboard/BrowserScoreboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebSocket>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kJudgements = qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS") > 0
    ? qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS")
    : 100;

// Between two judgements: a quick quiz master's pace, and time for the pages
// to be idle again, so that each judgement is timed on its own.
const int kSpacingMs = qEnvironmentVariableIntValue("QUANDREL_BENCH_SPACING_MS") > 0
    ? qEnvironmentVariableIntValue("QUANDREL_BENCH_SPACING_MS")
    : 1000;

double epochMs()
{
    using namespace std::chrono;
    return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

void settleFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The second process: N pages' updates, connected and left idle until killed.
int idlePages(const QUrl& url, const QString& origin, int count)
{
    std::vector<std::unique_ptr<QWebSocket>> pages;
    for (int i = 0; i < count; ++i) {
        pages.push_back(std::make_unique<QWebSocket>(origin));
        pages.back()->open(url);
    }
    return QCoreApplication::exec();
}

// Times the server's part of each change: from a listener connected just
// before it to one connected just after.
struct PublishTimer {
    std::int64_t started = 0;
    std::int64_t cpuStarted = 0;
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

struct PageRun {
    std::vector<double> firstShown;
    std::vector<double> lastShown;
    std::vector<double> lastReceived;
    std::vector<double> publishCpu; // queued and written, processor time
    std::vector<double> queueCpu;   // queued alone
    int missing = 0;
};

QUrl updatesLink(BrowserScoreboard& scoreboard)
{
    QUrl updates = scoreboard.server().scoreboardLink();
    updates.setScheme(QStringLiteral("ws"));
    updates.setPath(QStringLiteral("/"));
    updates.setPort(scoreboard.server().updatesPort());
    return updates;
}

QString ownOrigin(BrowserScoreboard& scoreboard)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(scoreboard.server().pagePort());
}

// Pages of a second process that read every change and show nothing.
void startSocketPages(QProcess& process, BrowserScoreboard& scoreboard, int count)
{
    const int before = scoreboard.server().pages();
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--idle-pages"),
                                                            updatesLink(scoreboard).toString(),
                                                            ownOrigin(scoreboard), QString::number(count)});
    QElapsedTimer waited;
    waited.start();
    while (scoreboard.server().pages() < before + count && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Judgements timed with `pages` pages in headless Chromium, after `readers`
// pages of a second process: the browser's pages are sent each change last.
PageRun runPages(BenchShow& show, BrowserScoreboard& scoreboard, PublishTimer& timer, int pages, int readers)
{
    PageRun run;
    QProcess socketPages;
    if (readers > 0)
        startSocketPages(socketPages, scoreboard, readers);
    // The pages' driver, on Debian's Python beside python3-selenium.
    QProcess browser;
    browser.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    browser.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral(QUANDREL_BENCH_DIR "/scoreboard-pages.py"),
                   scoreboard.server().scoreboardLink().toString(), QString::number(pages)});
    QElapsedTimer waited;
    waited.start();
    while (!browser.canReadLine() && browser.state() != QProcess::NotRunning && waited.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (browser.readLine().trimmed() != "ready") {
        std::printf("the pages did not open\n");
        return run;
    }
    settleFor(1000);

    show.ui().txttime->setText(QStringLiteral("30000"));
    show.ui().cmdStart->click();
    show.ui().Timer1->stop();
    settleFor(300);
    QJsonArray judged;
    for (int call = 0; call < kJudgements; ++call) {
        timer.wallMs.clear();
        timer.cpuMs.clear();
        const double at = epochMs();
        show.ui().right->click();
        judged.append(QJsonArray{double(show.window().feed().published()), at});
        // What was queued is written to the pages' sockets, timed.
        const std::int64_t cpu = ThreadCpuNs();
        const QList<QWebSocket*> sockets =
            static_cast<ScoreboardServer&>(scoreboard.server()).sockets()->findChildren<QWebSocket*>();
        for (bool waiting = true; waiting;) {
            waiting = false;
            for (QWebSocket* socket : sockets)
                if (socket->bytesToWrite() > 0) {
                    socket->flush();
                    waiting = waiting || socket->bytesToWrite() > 0;
                }
        }
        const double written = double(ThreadCpuNs() - cpu) / 1e6;
        if (!timer.cpuMs.empty()) {
            run.queueCpu.push_back(timer.cpuMs.front());
            run.publishCpu.push_back(timer.cpuMs.front() + written);
        }
        settleFor(kSpacingMs);
    }
    settleFor(1000);
    browser.write(QJsonDocument(judged).toJson(QJsonDocument::Compact) + '\n');
    waited.restart();
    while (!browser.canReadLine() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QJsonArray delays = QJsonDocument::fromJson(browser.readLine()).array();
    for (const QJsonValue& judgement : delays) {
        std::vector<double> received;
        std::vector<double> shown;
        for (const QJsonValue& delay : judgement.toArray()) {
            if (delay.isNull()) {
                ++run.missing;
                continue;
            }
            received.push_back(delay.toArray().at(0).toDouble());
            shown.push_back(delay.toArray().at(1).toDouble());
        }
        if (shown.empty())
            continue;
        run.firstShown.push_back(*std::min_element(shown.begin(), shown.end()));
        run.lastShown.push_back(*std::max_element(shown.begin(), shown.end()));
        run.lastReceived.push_back(*std::max_element(received.begin(), received.end()));
    }
    browser.write("quit\n");
    browser.closeWriteChannel();
    if (!browser.waitForFinished(30000))
        browser.kill();
    show.ui().cmdstop->click();
    show.messages().clear();
    if (readers > 0) {
        socketPages.kill();
        socketPages.waitForFinished(5000);
    }
    settleFor(1000);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && QByteArray(argv[1]) == "--idle-pages") {
        QCoreApplication app(argc, argv);
        return idlePages(QUrl(QString::fromLocal8Bit(argv[2])), QString::fromLocal8Bit(argv[3]), atoi(argv[4]));
    }
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));

    BenchShow show;
    BrowserScoreboard& scoreboard = show.window().scoreboard();
    PublishTimer timer;
    QObject::connect(&show.window().feed(), &ShowFeed::changed, [&timer] {
        timer.started = MonotonicNs();
        timer.cpuStarted = ThreadCpuNs();
    });
    scoreboard.setPort(FreePortPair());
    scoreboard.setServing(true);
    if (!scoreboard.server().serving()) {
        std::printf("cannot serve: %s\n", qPrintable(scoreboard.server().problem()));
        return 1;
    }
    QObject::connect(&show.window().feed(), &ShowFeed::changed, [&timer] {
        timer.wallMs.push_back(double(MonotonicNs() - timer.started) / 1e6);
        timer.cpuMs.push_back(double(ThreadCpuNs() - timer.cpuStarted) / 1e6);
    });
    BenchShow::settle();

    std::printf("%d judgements (Correct) a run, 20 players, scoreboard pages of 1280 x 720 in headless Chromium\n",
                kJudgements);
    struct Setting {
        const char* name;
        int pages;
        int readers;
    };
    for (const Setting& setting : {Setting{" 1 page, Chromium             ", 1, 0},
                                   Setting{"50 pages, the 50th in Chromium", 1, 49},
                                   Setting{"50 pages, all in Chromium     ", 50, 0}}) {
        const PageRun run = runPages(show, scoreboard, timer, setting.pages, setting.readers);
        std::printf("%s judgement to received: median %6.2f ms, 95th %6.2f ms; to shown: median %6.2f ms,"
                    " 95th %6.2f ms, max %6.2f ms",
                    setting.name, Median(run.lastReceived), Percentile(run.lastReceived, 0.95),
                    Median(run.lastShown), Percentile(run.lastShown, 0.95), Percentile(run.lastShown, 1.0));
        if (setting.pages > 1)
            std::printf(" (the first page shown: median %6.2f ms)", Median(run.firstShown));
        std::printf("%s\n", run.missing ? qPrintable(QStringLiteral(" (%1 not shown)").arg(run.missing)) : "");
        std::printf("%s UI thread publishing one change: scene, JSON and queued median %6.3f ms;"
                    " with the writing to the sockets median %6.3f ms, 95th %6.3f ms\n",
                    setting.name, Median(run.queueCpu), Median(run.publishCpu), Percentile(run.publishCpu, 0.95));
        BenchShow::settle();
    }

    // Memory: serving with no page, then with 200 idle ones.
    settleFor(1500);
    const long none = AnonymousKiB();
    QProcess idle;
    startSocketPages(idle, scoreboard, 200);
    const int connected = scoreboard.server().pages();
    // A few changes sent to all of them, then quiet.
    for (int i = 0; i < 5; ++i)
        show.ui().Command1->click();
    settleFor(1500);
    const long with = AnonymousKiB();
    std::printf("memory: serving with no page %ld KiB, with %d idle pages %ld KiB: %.2f MiB more (%.1f KiB a page)\n",
                none, connected, with, double(with - none) / 1024.0,
                connected ? double(with - none) / connected : 0.0);
    idle.kill();
    idle.waitForFinished(5000);
    return 0;
}
