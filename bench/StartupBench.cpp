// Start-up beside an empty Qt window: runs the program's probe and the empty
// window's probe in turn, several times in the same run, and reports for each
// the median time from process start to the first full paint of its maximised
// main window, and the median peak memory, with the ratio and the difference.
//
// The time is taken by the probe itself against a CLOCK_MONOTONIC origin that
// this program reads just before it starts the probe, so it covers the fork,
// the exec, loading the libraries, the application and window set-up and the
// first frame. The wall time to the probe's exit is shown beside it.
//
//   bench_startup [runs]        (default 15 of each, after one warm-up each)
#include "Median.h"
#include "Stopwatch.h"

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

constexpr double kTimeRatioGoal = 1.5;
constexpr double kMemoryGoalMiB = 15.0;

struct Sample {
    double firstPaintMs = 0;
    double exitMs = 0;
    double peakMiB = 0;
};

struct Probe {
    const char* title;
    QString path;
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

bool runOnce(Probe& probe, const QProcessEnvironment& environment, bool keep)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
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
    if (keep)
        probe.samples.push_back({found.captured(1).toDouble() / 1e6, double(exited - origin) / 1e6,
                                 found.captured(2).toDouble() / 1024.0});
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QString here = QCoreApplication::applicationDirPath();
    Probe program{"The Quandrel (20 players)", here + QStringLiteral("/bench_startup_probe"), {}};
    Probe empty{"empty Qt main window + menu bar", here + QStringLiteral("/bench_empty_window"), {}};

    // The program's working roster file, with 20 names, in a data folder of its own.
    QTemporaryDir data;
    QDir(data.path()).mkpath(QStringLiteral("quandrel"));
    QFile roster(data.filePath(QStringLiteral("quandrel/quandrel.txt")));
    if (!roster.open(QIODevice::WriteOnly))
        return 1;
    for (int player = 1; player <= 20; ++player)
        roster.write(QStringLiteral("Player %1\r\n").arg(player).toUtf8());
    roster.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());

    // One warm-up each (libraries and fonts into the page cache), then the
    // two in turn, the one that goes first alternating.
    if (!runOnce(program, environment, false) || !runOnce(empty, environment, false))
        return 1;
    for (int run = 0; run < runs; ++run) {
        Probe& first = run % 2 ? empty : program;
        Probe& second = run % 2 ? program : empty;
        if (!runOnce(first, environment, true) || !runOnce(second, environment, true))
            return 1;
    }

    std::printf("Start-up, process start to the first full paint of the maximised main window\n");
    std::printf("(platform %s; median of %d runs each, run in turn)\n",
                qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))), runs);
    std::printf("%-34s %15s %12s %14s\n", "", "first paint ms", "exit ms", "peak RSS MiB");
    for (const Probe* probe : {&program, &empty})
        std::printf("%-34s %15.1f %12.1f %14.1f\n", probe->title, medianOf(*probe, &Sample::firstPaintMs),
                    medianOf(*probe, &Sample::exitMs), medianOf(*probe, &Sample::peakMiB));
    const double ratio = medianOf(program, &Sample::firstPaintMs) / medianOf(empty, &Sample::firstPaintMs);
    const double extra = medianOf(program, &Sample::peakMiB) - medianOf(empty, &Sample::peakMiB);
    std::printf("time ratio (program / empty): %.2f   goal <= %.1f: %s\n", ratio, kTimeRatioGoal,
                ratio <= kTimeRatioGoal ? "met" : "MISSED");
    std::printf("extra peak memory: %.1f MiB          goal <= %.0f MiB: %s\n", extra, kMemoryGoalMiB,
                extra <= kMemoryGoalMiB ? "met" : "MISSED");
    return 0;
}
