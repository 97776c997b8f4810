// The journal's cost, on the real main window (offscreen unless a display is
// chosen) with 20 players and the statistics panel on:
//   1. a judgement's handler time (Correct, Wrong and Bank as their buttons
//      run them: the handler, the round's history and the feed) with the
//      journal off, and on, as the copy that holds the data folder's lock
//      keeps it; and the journal's own part of it on the user-interface
//      thread (the entry taken and handed to the writers);
//   2. how long an entry takes from being handed over to standing on the
//      disk, synced (file and folder), and in the file of the latest entry;
//      how many of the entries handed over were written when the quiz master
//      presses as fast as the window lets;
//   3. a real 10-second round on the one-second clock with the journal on,
//      judged five times a second: each tick against its due time.
#include "BenchShow.h"
#include "Median.h"
#include "Stopwatch.h"
#include "TickWatch.h"

#include "app/MaximisedShow.h"
#include "files/DataFolderLock.h"
#include "journal/JournalWriter.h"
#include "journal/ShowJournal.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

const int kCalls = qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS") > 0
    ? qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS")
    : 300;
constexpr double kGoalUs = 1000.0;
constexpr int kRoundSeconds = 10;

double largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The benchmarks' window, holding its data folder's lock as the program does,
// so that it keeps the journal.
class JournalShow : public ShowFixture {
public:
    JournalShow()
        : ShowFixture([this](const QString& rosterPath) {
              m_lock = std::make_unique<DataFolderLock>(QFileInfo(rosterPath).absolutePath());
              m_lock->take();
              WriteBytes(rosterPath, CrLfLines(BenchShow::PlayerNames()));
          })
    {
        ShowMaximised(&window());
        QElapsedTimer waited;
        waited.start();
        while (!(window().windowHandle() && window().windowHandle()->isExposed()) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        while (!window().journal()->begun() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        BenchShow::settle();
        ui().ongoingstats->trigger();
        BenchShow::settle();
    }
    ~JournalShow() { BenchShow::settle(); }

private:
    std::unique_ptr<DataFolderLock> m_lock;
};

// A round of 30000 seconds with its clock paused, so that no tick comes in
// between.
void beginRound(ShowFixture& show)
{
    show.ui().txttime->setText(QStringLiteral("30000"));
    show.ui().cmdStart->click();
    show.ui().pauseclock->trigger();
    show.messages().clear();
    BenchShow::settle();
}

void endRound(ShowFixture& show)
{
    show.ui().cmdstop->click();
    show.messages().clear();
    BenchShow::settle();
}

struct Judged {
    const char* name;
    std::vector<double> off, on;
};

// Each call of the button timed alone; the repaint that follows is let run,
// untimed, before the next.
std::vector<double> timeClicks(QPushButton* button)
{
    std::vector<double> us;
    us.reserve(kCalls);
    for (int call = 0; call < kCalls; ++call) {
        const std::int64_t before = MonotonicNs();
        button->click();
        us.push_back(double(MonotonicNs() - before) / 1000.0);
        BenchShow::settle();
    }
    return us;
}

void timeJudgements(ShowFixture& show, std::vector<double> Judged::*into, std::vector<Judged>& judged)
{
    MainControls& ui = show.ui();
    QPushButton* const buttons[] = {ui.right, ui.wrong, ui.cmdbank};
    for (int i = 0; i < 3; ++i) {
        beginRound(show);
        judged[i].*into = timeClicks(buttons[i]);
        endRound(show);
    }
}

// When each entry was handed over, and when it stood in each file.
class EntryTimes : public QObject {
public:
    explicit EntryTimes(ShowJournal& journal)
    {
        connect(&journal, &ShowJournal::handedOver, this,
                [this](quint64 number) { note(m_handed, number); });
        connect(&journal.writer(), &JournalWriter::wrote, this,
                [this](quint64 number) { note(m_synced, number); }, Qt::DirectConnection);
        connect(&journal.latestWriter(), &JournalWriter::wrote, this,
                [this](quint64 number) { note(m_latest, number); }, Qt::DirectConnection);
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_handed.clear();
        m_synced.clear();
        m_latest.clear();
    }
    // Milliseconds from each entry's hand-over to the first file write that
    // held it or a later one.
    std::vector<double> waits(bool synced)
    {
        QMutexLocker lock(&m_mutex);
        const std::map<quint64, std::int64_t>& written = synced ? m_synced : m_latest;
        std::vector<double> ms;
        for (const auto& [number, at] : m_handed) {
            const auto it = written.lower_bound(number);
            if (it != written.end())
                ms.push_back(double(it->second - at) / 1e6);
        }
        return ms;
    }
    std::size_t handed()
    {
        QMutexLocker lock(&m_mutex);
        return m_handed.size();
    }
    std::size_t synced()
    {
        QMutexLocker lock(&m_mutex);
        return m_synced.size();
    }

private:
    void note(std::map<quint64, std::int64_t>& times, quint64 number)
    {
        QMutexLocker lock(&m_mutex);
        times[number] = MonotonicNs();
    }

    QMutex m_mutex;
    std::map<quint64, std::int64_t> m_handed, m_synced, m_latest;
};

void waitForWriters(ShowJournal& journal)
{
    QElapsedTimer waited;
    waited.start();
    while (journal.writer().stored() < journal.number() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    while (waited.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A real round judged five times a second; each tick's lateness in ms.
std::vector<double> playRealRound(ShowFixture& show)
{
    MainControls& ui = show.ui();
    TickWatch ticks(ui.Timer1);
    QEventLoop round;
    QObject::connect(ui.Timer1, &QTimer::timeout, &round, [&] {
        if (!ui.Timer1->isActive())
            round.quit();
    });
    QPushButton* const presses[] = {ui.right, ui.right, ui.wrong, ui.right, ui.cmdbank};
    int pressed = 0;
    QTimer presser;
    presser.setTimerType(Qt::PreciseTimer);
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (ui.Timer1->isActive())
            presses[pressed++ % 5]->click();
    });
    ui.txttime->setText(QString::number(kRoundSeconds));
    const std::int64_t start = MonotonicNs();
    ui.cmdStart->click();
    show.messages().clear();
    presser.start(200);
    QTimer::singleShot((kRoundSeconds + 5) * 1000, &round, &QEventLoop::quit);
    round.exec();
    presser.stop();
    std::vector<double> late;
    for (std::size_t k = 0; k < ticks.arrivals.size(); ++k)
        late.push_back(double(ticks.arrivals[k] - start) / 1e6 - 1000.0 * double(k + 1));
    show.messages().clear();
    BenchShow::settle();
    return late;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<Judged> judged = {{"Correct", {}, {}}, {"Wrong", {}, {}}, {"Bank", {}, {}}};
    {
        BenchShow show(20);
        timeJudgements(show, &Judged::off, judged);
    }
    JournalShow show;
    ShowJournal& journal = *show.window().journal();
    EntryTimes times(journal);
    timeJudgements(show, &Judged::on, judged);

    // The journal's own part: the entry taken and handed over, alone.
    std::vector<double> keepUs;
    beginRound(show);
    for (int call = 0; call < kCalls; ++call) {
        const std::int64_t before = MonotonicNs();
        journal.keep();
        keepUs.push_back(double(MonotonicNs() - before) / 1000.0);
        if (call % 10 == 0)
            BenchShow::settle();
    }
    endRound(show);
    waitForWriters(journal);

    std::printf("A judgement's handler time, 20 players, statistics panel on, in microseconds\n");
    std::printf("(%d calls each; goal: median under %.0f us with the journal on)\n", kCalls, kGoalUs);
    std::printf("%-8s %14s %10s %10s   %13s %10s %10s  %s\n", "handler", "off: median", "p90", "max", "on: median",
                "p90", "max", "goal");
    for (const Judged& one : judged) {
        const double median = Median(one.on);
        std::printf("%-8s %14.1f %10.1f %10.1f   %13.1f %10.1f %10.1f  %s\n", one.name, Median(one.off),
                    Percentile(one.off, 0.9), largest(one.off), median, Percentile(one.on, 0.9), largest(one.on),
                    median < kGoalUs ? "met" : "MISSED");
    }
    std::printf("the journal's part (entry taken and handed over): median %.1f us, p90 %.1f us, max %.1f us\n",
                Median(keepUs), Percentile(keepUs, 0.9), largest(keepUs));

    // Pressed as fast as the window lets, the writers keep to the newest.
    times.clear();
    beginRound(show);
    const quint64 writtenBefore = journal.writer().written();
    for (int call = 0; call < kCalls; ++call)
        (call % 3 == 0 ? show.ui().cmdbank : show.ui().right)->click();
    waitForWriters(journal);
    const std::size_t fastHanded = times.handed();
    const quint64 fastWritten = journal.writer().written() - writtenBefore;
    endRound(show);

    // At a quiz master's pace, five presses a second: how soon each is on the disk.
    times.clear();
    beginRound(show);
    for (int call = 0; call < 50; ++call) {
        show.ui().right->click();
        QElapsedTimer pace;
        pace.start();
        while (pace.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    waitForWriters(journal);
    const std::vector<double> synced = times.waits(true);
    const std::vector<double> latest = times.waits(false);
    endRound(show);
    std::printf("\nFrom hand-over to the disk, five presses a second (%zu entries), in milliseconds\n", synced.size());
    std::printf("  synced journal (file and folder synced): median %.2f, p90 %.2f, max %.2f   goal under 1000: %s\n",
                Median(synced), Percentile(synced, 0.9), largest(synced), largest(synced) < 1000 ? "met" : "MISSED");
    std::printf("  latest entry (handed to the system):     median %.2f, p90 %.2f, max %.2f\n", Median(latest),
                Percentile(latest, 0.9), largest(latest));
    std::printf("pressed as fast as the window lets: %zu entries handed over, %llu synced files written\n",
                fastHanded, static_cast<unsigned long long>(fastWritten));

    const std::vector<double> late = playRealRound(show);
    std::vector<double> steps;
    for (std::size_t k = 1; k < late.size(); ++k)
        steps.push_back(late[k] - late[k - 1]);
    std::printf("\nA real %d-second round with the journal on, judged 5 times a second: %zu ticks, latest tick "
                "%.3f ms after its due time, drift %+.4f ms a tick\n",
                kRoundSeconds, late.size(), largest(late), Median(steps));
    return 0;
}
