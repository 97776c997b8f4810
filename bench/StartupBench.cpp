// Start-up beside an empty Qt window: runs the program's probe (as a quiz
// master starts it, and once more with the browser scoreboard serving again
// at start-up) and the empty window's probe (alone, and once more with the
// network libraries that the program links loaded) in turn, several times in the same
// run, and reports for each the median time from process start to the first
// full paint of its maximised main window, and the median peak memory, with
// the ratio and the difference.
//
// The time is taken by the probe itself against a CLOCK_MONOTONIC origin that
// this program reads just before it starts the probe, so it covers the fork,
// the exec, loading the libraries, the application and window set-up and the
// first frame. The wall time to the probe's exit is shown beside it. On an X
// server the time to the first map of the probe's window, as the server tells
// it, is shown too.
//
//   bench_startup [runs] [other]   (default 15 of each, after one warm-up each)
//
// With `other`, the bench folder of another build (the code as it was, say),
// that build's probe runs in turn with the rest, and is compared too.
#include "MapWatch.h"
#include "Median.h"
#include "Stopwatch.h"
#include "support/FreePorts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double kTimeRatioGoal = 1.2;
constexpr double kMemoryGoalMiB = 6.0;

struct Sample {
    double firstPaintMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
    double firstMapMs = 0;
};

struct Probe {
    const char* title;
    QString path;
    QProcessEnvironment environment;
    std::vector<Sample> samples;
};

template <typename Field>
double medianOf(const Probe& probe, Field field)
{
    std::vector<double> values;
    for (const Sample& sample : probe.samples)
        values.push_back(sample.*field);
    return Median(values);
}

bool runOnce(Probe& probe, MapWatch& maps, bool keep)
{
    QProcess process;
    process.setProcessEnvironment(probe.environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    maps.arm();
    const std::int64_t origin = MonotonicNs();
    process.start(probe.path, {QString::number(origin)});
    if (!process.waitForFinished(60000)) {
        std::fprintf(stderr, "%s did not finish\n", qPrintable(probe.path));
        process.kill();
        process.waitForFinished();
        return false;
    }
    const std::int64_t exited = MonotonicNs();
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral("first_paint_ns=(\\d+) peak_rss_kib=(\\d+)"));
    const QRegularExpressionMatch found = line.match(output);
    if (!found.hasMatch()) {
        std::fprintf(stderr, "%s reported nothing:\n%s\n", qPrintable(probe.path),
                     qPrintable(QString::fromUtf8(process.readAllStandardError())));
        return false;
    }
    const std::int64_t mapped = maps.mappedNs();
    if (maps.watching() && mapped == 0) {
        std::fprintf(stderr, "%s: no window was mapped\n", qPrintable(probe.path));
        return false;
    }
    if (keep)
        probe.samples.push_back({found.captured(1).toDouble() / 1e6, double(exited - origin) / 1e6,
                                 found.captured(2).toDouble() / 1024.0, double(mapped - origin) / 1e6});
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QString here = QCoreApplication::applicationDirPath();

    // The program's working roster file, with 20 names, in a data folder of
    // its own, and settings of its own: none (the scoreboard off), or the
    // scoreboard serving on free ports, as a quiz master left it.
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("quandrel"));
    QFile roster(data.filePath(QStringLiteral("quandrel/quandrel.txt")));
    if (!roster.open(QIODevice::WriteOnly))
        return 1;
    for (int player = 1; player <= 20; ++player)
        roster.write(QStringLiteral("Player %1\r\n").arg(player).toUtf8());
    roster.close();
    QTemporaryDir config;
    QTemporaryDir servingConfig;
    QDir(servingConfig.path()).mkpath(QStringLiteral("quandrel"));
    QFile settings(servingConfig.filePath(QStringLiteral("quandrel/quandrel.conf")));
    if (!settings.open(QIODevice::WriteOnly))
        return 1;
    settings.write(QStringLiteral("[BrowserScoreboard]\nserve=true\nreach=thiscomputer\nport=%1\n"
                                  "key=0123456789abcdef0123456789abcdef\n")
                       .arg(FreePortPair())
                       .toUtf8());
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcessEnvironment serving = environment;
    serving.insert(QStringLiteral("XDG_CONFIG_HOME"), servingConfig.path());

    const QString probePath = here + QStringLiteral("/bench_startup_probe");
    Probe program{"The Quandrel (20 players)", probePath, environment, {}};
    Probe server{"  the same, scoreboard serving", probePath, serving, {}};
    Probe empty{"empty Qt main window + menu bar", here + QStringLiteral("/bench_empty_window"), environment, {}};
    Probe emptyNetwork{"  the same, network libraries loaded", here + QStringLiteral("/bench_empty_window_network"),
                       environment, {}};
    std::vector<Probe*> probes{&program, &server, &empty, &emptyNetwork};
    const QString otherPath =
        argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("bench_startup_probe")) : QString();
    Probe other{"The Quandrel, other build", otherPath, environment, {}};
    Probe otherServer{"  the same, scoreboard serving", otherPath, serving, {}};
    if (!otherPath.isEmpty()) {
        probes.push_back(&other);
        probes.push_back(&otherServer);
    }

    // One warm-up each (libraries and fonts into the page cache), then all of
    // them in turn, the one that goes first taking turns.
    MapWatch maps;
    for (Probe* probe : probes)
        if (!runOnce(*probe, maps, false))
            return 1;
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (!runOnce(*probes[(run + i) % probes.size()], maps, true))
                return 1;

    std::printf("Start-up, process start to the first full paint of the maximised main window\n");
    std::printf("(platform %s; median of %d runs each, run in turn)\n",
                qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    std::printf("%-34s %15s %12s %14s%s\n", "", "first paint ms", "exit ms", "peak RSS MiB",
                maps.watching() ? "   first map ms" : "");
    for (const Probe* probe : probes) {
        std::printf("%-34s %15.1f %12.1f %14.1f", probe->title, medianOf(*probe, &Sample::firstPaintMs),
                    medianOf(*probe, &Sample::exitMs), medianOf(*probe, &Sample::peakMiB));
        if (maps.watching())
            std::printf(" %15.1f", medianOf(*probe, &Sample::firstMapMs));
        std::printf("\n");
    }
    if (!otherPath.isEmpty()) {
        std::printf("other build: time ratio %.2f (serving: %.2f)",
                    medianOf(other, &Sample::firstPaintMs) / medianOf(empty, &Sample::firstPaintMs),
                    medianOf(otherServer, &Sample::firstPaintMs) / medianOf(empty, &Sample::firstPaintMs));
        if (maps.watching())
            std::printf(", first map ratio %.2f (serving: %.2f)",
                        medianOf(other, &Sample::firstMapMs) / medianOf(empty, &Sample::firstMapMs),
                        medianOf(otherServer, &Sample::firstMapMs) / medianOf(empty, &Sample::firstMapMs));
        std::printf(", extra peak memory %.1f MiB\n",
                    medianOf(other, &Sample::peakMiB) - medianOf(empty, &Sample::peakMiB));
    }
    const double ratio = medianOf(program, &Sample::firstPaintMs) / medianOf(empty, &Sample::firstPaintMs);
    const double servingRatio = medianOf(server, &Sample::firstPaintMs) / medianOf(empty, &Sample::firstPaintMs);
    const double extra = medianOf(program, &Sample::peakMiB) - medianOf(empty, &Sample::peakMiB);
    std::printf("time ratio (program / empty): %.2f (serving: %.2f)   goal <= %.1f: %s\n", ratio, servingRatio,
                kTimeRatioGoal, std::max(ratio, servingRatio) <= kTimeRatioGoal ? "met" : "MISSED");
    if (maps.watching()) {
        const double mapRatio = medianOf(program, &Sample::firstMapMs) / medianOf(empty, &Sample::firstMapMs);
        const double servingMapRatio = medianOf(server, &Sample::firstMapMs) / medianOf(empty, &Sample::firstMapMs);
        std::printf("first map ratio (program / empty): %.2f (serving: %.2f)\n", mapRatio, servingMapRatio);
    }
    std::printf("extra peak memory: %.1f MiB          goal <= %.0f MiB: %s\n", extra, kMemoryGoalMiB,
                extra <= kMemoryGoalMiB ? "met" : "MISSED");
    return 0;
}
