// The question card's cost:
//   1. loading a set of 100,000 questions: the file read and its set taken
//      up (Load Questions' whole work, the copy kept in the data folder
//      included), its time and the memory the set keeps;
//   2. a judgement's handler time (Correct and Wrong as their buttons run
//      them) on the real main window, 20 players, statistics panel on,
//      without a set, and with a set loaded and the card's window open.
#include "BenchShow.h"
#include "Median.h"
#include "ProcessMemory.h"
#include "Stopwatch.h"

#include "app/MaximisedShow.h"
#include "card/QuestionCardSwitch.h"
#include "questions/QuestionSetReading.h"
#include "show/Show.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

constexpr int kQuestions = 100000;
constexpr double kLoadGoalMs = 300;
constexpr double kLoadGoalMiB = 60;
constexpr double kJudgementGoalUs = 50;
const int kCalls = qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS") > 0
    ? qEnvironmentVariableIntValue("QUANDREL_BENCH_CALLS")
    : 300;

QByteArray largeSet()
{
    QByteArray bytes = "question,answer,category\n";
    bytes.reserve(kQuestions * 90);
    for (int i = 0; i < kQuestions; ++i)
        bytes += "Which of the numbered questions of this large set is number " + QByteArray::number(i)
            + "?,Number " + QByteArray::number(i) + ",Numbers\n";
    return bytes;
}

void loadLargeSet()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.csv"));
    const QByteArray bytes = largeSet();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the large set");
    }
    // Reading alone, a few times.
    std::vector<double> readMs;
    for (int run = 0; run < 5; ++run) {
        const std::int64_t before = MonotonicNs();
        const QuestionSetReading reading = ReadQuestionFile(path);
        readMs.push_back(double(MonotonicNs() - before) / 1e6);
        if (!reading.read() || reading.cards.size() != kQuestions)
            qFatal("the large set was not read: %s", qPrintable(reading.refusal));
    }
    // Load Questions' whole work on a show, once; the memory the set keeps.
    BenchShow show;
    BenchShow::settle();
    const long kibBefore = AnonymousKiB();
    const std::int64_t before = MonotonicNs();
    if (!show.theShow().loadQuestions(path))
        qFatal("the large set was not loaded");
    const double loadMs = double(MonotonicNs() - before) / 1e6;
    BenchShow::settle();
    const double keptMiB = double(AnonymousKiB() - kibBefore) / 1024.0;
    std::printf("Loading %d questions (%.1f MB CSV)\n", kQuestions, double(bytes.size()) / 1e6);
    std::printf("  read and checked:          median %7.1f ms, largest %7.1f ms\n", Median(readMs),
                Percentile(readMs, 1));
    std::printf("  Load Questions, whole:     %7.1f ms (goal < %.0f ms): %s\n", loadMs, kLoadGoalMs,
                loadMs < kLoadGoalMs ? "met" : "NOT MET");
    std::printf("  memory the set keeps:      %7.1f MiB (goal < %.0f MiB): %s\n", keptMiB, kLoadGoalMiB,
                keptMiB < kLoadGoalMiB ? "met" : "NOT MET");
}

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

// Correct and Wrong in turn, in a long round with its clock paused.
std::vector<double> judgeRound(BenchShow& show)
{
    MainControls& ui = show.ui();
    ui.txttime->setText(QStringLiteral("30000"));
    ui.cmdStart->click();
    ui.pauseclock->trigger();
    show.messages().clear();
    BenchShow::settle();
    std::vector<double> us = timeClicks(ui.right);
    const std::vector<double> wrong = timeClicks(ui.wrong);
    us.insert(us.end(), wrong.begin(), wrong.end());
    ui.cmdstop->click();
    show.messages().clear();
    BenchShow::settle();
    return us;
}

void judgementWithTheCard()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.csv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the set");
        file.write(largeSet());
    }
    BenchShow without;
    const std::vector<double> off = judgeRound(without);

    BenchShow with;
    if (!with.theShow().loadQuestions(path))
        qFatal("the set was not loaded");
    with.window().questionCard().cardItem()->trigger();
    BenchShow::settle();
    const std::vector<double> on = judgeRound(with);

    const double added = Median(on) - Median(off);
    std::printf("A judgement's handler time (Correct and Wrong, %d calls each)\n", kCalls);
    std::printf("  without a set:             median %7.1f us, 99th percentile %7.1f us\n", Median(off),
                Percentile(off, 0.99));
    std::printf("  set loaded, card open:     median %7.1f us, 99th percentile %7.1f us\n", Median(on),
                Percentile(on, 0.99));
    std::printf("  the card's part:           %7.1f us (goal <= %.0f us): %s\n", added, kJudgementGoalUs,
                added <= kJudgementGoalUs ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    loadLargeSet();
    std::printf("\n");
    judgementWithTheCard();
    return 0;
}
