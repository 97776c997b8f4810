// The room's cues without a sound server: which events bring which cue, told
// from the feed alone (Undo and Redo bring none, each cue once an event), and
// the sounds themselves, made in code: loud without clipping, sounding from
// their first sample, padded with silence.
#include "feed/RunHandler.h"
#include "feed/ShowFeed.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/ClockPause.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "screen/ShowScreen.h"
#include "sound/CueChoice.h"
#include "sound/CueSynthesis.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QTest>

#include <algorithm>

namespace {

const char* const kCueNames[kCueCount] = {"start", "correct", "wrong", "bank", "tick",
                                          "lasttick", "timeup", "verdict", "farewell"};

// Plays `script` on a show of three players, a round being 12 seconds long:
// S start, C W B judge, U undo, R redo, t a clock tick, P Pause Clock, X Stop,
// F remove Raj, f remove a name not on the roster, N a start outside any
// event (as a resumed show is put back). Returns the cues heard, by name.
QString cuesOf(const QString& script)
{
    RuleFixture round(CrLfLines({"Dee", "Raj", "Lou"}));
    CueChoice choice(round.show().snapshot());
    QStringList heard;
    QObject::connect(&round.feed(), &ShowFeed::changed, [&](const ShowSnapshot& shot) {
        for (Cue cue : choice.follow(shot, round.feed().event()))
            heard.append(QString::fromLatin1(kCueNames[int(cue)]));
    });
    for (QChar step : script) {
        switch (step.toLatin1()) {
        case 'S':
            round.ctx().screen.setText(Box::time, QStringLiteral("12"));
            round.run(StartRound);
            break;
        case 'C': round.show().judge(AnswerCorrect, QStringLiteral("Correct")); break;
        case 'W': round.show().judge(AnswerWrong, QStringLiteral("Wrong")); break;
        case 'B': round.show().judge(BankMoney, QStringLiteral("Bank")); break;
        case 'U': round.show().undo(); break;
        case 'R': round.show().redo(); break;
        case 't': round.run(ClockTick); break;
        case 'P': round.run(TogglePauseClock); break;
        case 'X': round.run(StopRound); break;
        case 'F':
            round.messages().answer(QStringLiteral("Raj"));
            round.run(RemovePlayer);
            break;
        case 'f':
            round.messages().answer(QStringLiteral("Nobody Here"));
            round.run(RemovePlayer);
            break;
        case 'N':
            round.ctx().screen.setText(Box::time, QStringLiteral("12"));
            RunHandler(round.ctx(), StartRound);
            break;
        default: qFatal("unknown step");
        }
    }
    return heard.join(u' ');
}

} // namespace

class SoundCuesTest : public QObject {
    Q_OBJECT
private slots:
    void eventsBringTheirCues_data();
    void eventsBringTheirCues();
    void cuesAreLoudCleanAndPadded_data();
    void cuesAreLoudCleanAndPadded();
    void lastTicksAreHigher();
};

void SoundCuesTest::eventsBringTheirCues_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("cues");
    QTest::newRow("a start, once for its two announcements") << "SXS" << "start verdict start";
    QTest::newRow("each judgement") << "SCWB" << "start correct wrong bank";
    QTest::newRow("Bank with nothing to bank") << "SBB" << "start bank bank";
    QTest::newRow("Undo and Redo are silent") << "SCCUURRU" << "start correct correct";
    QTest::newRow("a judgement after Undo") << "SCUW" << "start correct wrong";
    QTest::newRow("the last ten seconds, the clock's 0 and the verdict")
        << "Stttttttttttt"
        << "start tick tick tick tick tick tick tick lasttick lasttick lasttick timeup verdict";
    QTest::newRow("Pause Clock is silent") << "SPP" << "start";
    QTest::newRow("Stop: the verdict alone") << "SCX" << "start correct verdict";
    QTest::newRow("a player voted off") << "SXF" << "start verdict farewell";
    QTest::newRow("a name not on the roster is no farewell") << "SXFf" << "start verdict farewell";
    QTest::newRow("a show put back outside any event") << "N" << "";
}

void SoundCuesTest::eventsBringTheirCues()
{
    QFETCH(QString, script);
    QFETCH(QString, cues);
    QCOMPARE(cuesOf(script), cues);
}

void SoundCuesTest::cuesAreLoudCleanAndPadded_data()
{
    QTest::addColumn<int>("cue");
    for (int cue = 0; cue < kCueCount; ++cue)
        QTest::newRow(kCueNames[cue]) << cue;
}

void SoundCuesTest::cuesAreLoudCleanAndPadded()
{
    QFETCH(int, cue);
    const QList<qint16> samples = CueSamples(Cue(cue));
    const int padding = kCueRate * kCuePaddingMs / 1000;
    QVERIFY(samples.size() > padding);
    const qsizetype sounding = samples.size() - padding;
    QVERIFY2(sounding <= kCueRate * 3 / 2, "a cue lasts at most a second and a half");
    int loudest = 0;
    for (qint16 sample : samples)
        loudest = std::max(loudest, std::abs(int(sample)));
    // -1 dBFS: loud, and never at full scale.
    QVERIFY2(loudest > 28000 && loudest < 29500, qPrintable(QString::number(loudest)));
    // Heard from its first 5 ms: the latency of a cue is that of its first sample.
    const auto start = samples.begin();
    QVERIFY(std::any_of(start, start + kCueRate / 200, [](qint16 s) { return std::abs(s) > 1000; }));
    // The padding is silence, and the cue fades into it without a click.
    QVERIFY(std::all_of(samples.begin() + sounding, samples.end(), [](qint16 s) { return s == 0; }));
    QVERIFY(std::abs(int(samples[sounding - 1])) < 300);

    const QByteArray wave = CueWave(Cue(cue));
    QCOMPARE(wave.size(), 44 + samples.size() * 2);
    QVERIFY(wave.startsWith("RIFF") && wave.mid(8, 8) == "WAVEfmt " && wave.mid(36, 4) == "data");
}

void SoundCuesTest::lastTicksAreHigher()
{
    const auto crossings = [](Cue cue) {
        const QList<qint16> samples = CueSamples(cue);
        int count = 0;
        for (int i = 1; i < kCueRate / 25; ++i)
            count += (samples[i - 1] < 0) != (samples[i] < 0);
        return count;
    };
    QVERIFY(crossings(Cue::LastTick) > crossings(Cue::Tick) * 5 / 4);
}

QTEST_GUILESS_MAIN(SoundCuesTest)
#include "test_sound_cues.moc"
