// The journal without a window. What it keeps of a show reads back exactly; a
// journal cut short, damaged, of another version or lying about its sizes is
// never trusted in part. At start-up an evening that did not finish is offered
// once with the question "Resume", and Yes puts it back exactly (in a round,
// with the clock paused; between rounds), so that the show goes on from there;
// No, a finished evening and a bad journal start afresh, and are not offered
// again. Nothing is kept before the evening's first round.
#include "feed/ShowFeed.h"
#include "journal/JournalFile.h"
#include "journal/JournalFormat.h"
#include "journal/ResumeShow.h"
#include "journal/JournalWriter.h"
#include "journal/ShowJournal.h"
#include "record/EveningRecorder.h"
#include "roster/AddPlayer.h"
#include "round/Answers.h"
#include "round/ClockPause.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "display/ViewMenu.h"
#include "files/FileProbe.h"
#include "support/AttackReport.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include <sys/stat.h>

namespace {

const QStringList kRoster = {"Dee", "Raj", "Lou", "Mei"};

// One start of the program without a window: the rules, the evening's record
// and the journal, over a working roster file of its own; begun as the window
// begins it, once the roster is listed.
// What a run leaves in the data folder: the synced journal and the latest
// entry (null when the file is missing).
struct Left {
    QByteArray synced;
    QByteArray latest;
};

class Start {
public:
    // With what an earlier start left, if anything.
    explicit Start(const Left* left = nullptr) : show(CrLfLines(kRoster))
    {
        if (left && !left->synced.isNull())
            WriteBytes(journalPath(), left->synced);
        if (left && !left->latest.isNull())
            WriteBytes(latestPath(), left->latest);
        evening.listen(show.feed());
        journal = std::make_unique<ShowJournal>(show.ctx(), evening);
    }

    void begin(std::optional<bool> answer = std::nullopt)
    {
        if (answer)
            show.messages().answerYesNo(*answer);
        journal->begin();
    }
    // The program dies: what waits for the disk gets there, and nothing more.
    Left die()
    {
        journal.reset();
        const auto bytes = [](const QString& path) { return QFileInfo::exists(path) ? ReadBytes(path) : QByteArray(); };
        return {bytes(journalPath()), bytes(latestPath())};
    }
    QString journalPath() const { return QFileInfo(show.rosterPath()).absolutePath() + "/quandrel.journal"; }
    QString latestPath() const { return journalPath() + ".next"; }
    JournalEntry now() { return TakeJournalEntry(show.ctx(), evening); }

    RuleFixture show;
    EveningRecorder evening;
    std::unique_ptr<ShowJournal> journal;
};

// A round with every kind of judgement, the clock ticking, the chain at 2.
void playRound(RuleFixture& show, const QString& seconds = QStringLiteral("60"))
{
    show.screen().setText(Box::time, seconds);
    show.run(StartRound);
    for (ShowHandler judge : {AnswerCorrect, AnswerCorrect, BankMoney, AnswerCorrect, AnswerWrong, AnswerCorrect,
                              AnswerCorrect, AnswerCorrect, BankMoney, AnswerCorrect, AnswerCorrect})
        show.run(judge);
    for (int tick = 0; tick < 7; ++tick)
        show.run(ClockTick);
}

// The journal `after` leaves when it dies was replaced with its run's first
// event: an evening that ended, so the next start asks nothing.
void expectReplacedWithAFinishedEvening(Start& after)
{
    const Left replaced = after.die();
    QVERIFY(DecodeJournal(replaced.synced).entry.finished);
    QVERIFY(DecodeJournal(replaced.latest).entry.finished);

    Start again(&replaced);
    again.begin();
    QCOMPARE(again.show.messages().events().size(), 0);
}

// Every field of an entry, as the journal writes it.
QByteArray fieldsOf(const JournalEntry& entry)
{
    return EncodeJournalBody(entry);
}

// The header's version set, and the check sum made anew.
QByteArray resealed(QByteArray bytes, quint32 version)
{
    qToBigEndian<quint32>(version, bytes.data() + 8);
    bytes.chop(32);
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

struct Spoilt {
    const char* name;
    JournalFault fault;
    QByteArray (*spoil)(JournalEntry entry);
};

QByteArray encoded(const JournalEntry& entry)
{
    return EncodeJournal(entry, 7);
}

const Spoilt kSpoilt[] = {
    {"empty file", JournalFault::CutShort, [](JournalEntry) { return QByteArray(); }},
    {"header alone", JournalFault::CutShort, [](JournalEntry e) { return encoded(e).left(24); }},
    {"half", JournalFault::CutShort, [](JournalEntry e) { const QByteArray b = encoded(e); return b.left(b.size() / 2); }},
    {"last byte missing", JournalFault::CutShort, [](JournalEntry e) { return encoded(e).chopped(1); }},
    {"a byte more", JournalFault::Damaged, [](JournalEntry e) { return encoded(e) + 'x'; }},
    {"a byte of the body changed", JournalFault::Damaged,
     [](JournalEntry e) { QByteArray b = encoded(e); b[200] = char(b[200] ^ 0x10); return b; }},
    {"check sum changed", JournalFault::Damaged,
     [](JournalEntry e) { QByteArray b = encoded(e); b[b.size() - 1] = char(b[b.size() - 1] ^ 1); return b; }},
    {"a roster file in its place", JournalFault::Damaged, [](JournalEntry) { return CrLfLines(kRoster); }},
    {"another version", JournalFault::OtherVersion, [](JournalEntry e) { return resealed(encoded(e), 2); }},
    {"21 players", JournalFault::OutOfRange, [](JournalEntry e) { e.state.playerCount = 21; return encoded(e); }},
    {"chain level past the top", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.chainLevel = 9; return encoded(e); }},
    {"a chain value changed", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.chainValue[4] = 250; return encoded(e); }},
    {"the turn beyond the arrays", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.currentPlayer = 22; return encoded(e); }},
    {"the strongest beyond the arrays", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.strongestPlayer = -1; return encoded(e); }},
    {"a figure that is no number", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.rightScore[2] = std::numeric_limits<float>::quiet_NaN(); return encoded(e); }},
    {"an endless bank", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.roundBank = std::numeric_limits<float>::infinity(); return encoded(e); }},
    {"a round set beyond 16 bits", JournalFault::OutOfRange,
     [](JournalEntry e) { e.progress.roundSecondsSet = 40000; return encoded(e); }},
    {"more time left than the round was set to", JournalFault::OutOfRange,
     [](JournalEntry e) { e.state.timeLeft = qint16(e.progress.roundSecondsSet + 1); return encoded(e); }},
    {"a second of 1000 ms", JournalFault::OutOfRange,
     [](JournalEntry e) { e.clockMsGone = 1000; return encoded(e); }},
    {"a round ended that never started", JournalFault::OutOfRange,
     [](JournalEntry e) { e.progress.roundEnded = e.progress.roundNumber + 1; return encoded(e); }},
    {"a paused clock between rounds", JournalFault::OutOfRange,
     [](JournalEntry e) { e.progress.phase = ShowPhase::RoundEnded; e.progress.clockPaused = true; return encoded(e); }},
    {"a panel of 1001 lines", JournalFault::OutOfRange,
     [](JournalEntry e) { e.board.panels[0].lines = QList<PrintedLine>(1001, {{"Dee"}, 14, false}); return encoded(e); }},
    {"a font of no size", JournalFault::OutOfRange,
     [](JournalEntry e) { e.board.panels[3].pointSize = 0; return encoded(e); }},
    {"a recorded round of 21 players", JournalFault::OutOfRange,
     [](JournalEntry e) { e.record.rounds[0].players = QList<RecordedPlayer>(21, {"Dee", 1, 0, 20, 1.02f}); return encoded(e); }},
    {"a recorded strongest off the table", JournalFault::OutOfRange,
     [](JournalEntry e) {
         e.record.rounds[0].strongestPosition = int(e.record.rounds[0].players.size()) + 1;
         return encoded(e);
     }},
    {"a round recorded that has not ended", JournalFault::OutOfRange,
     [](JournalEntry e) { e.record.rounds.append(e.record.rounds[0]); e.record.rounds[1].number = 2; return encoded(e); }},
};

} // namespace

class JournalTest : public QObject {
    Q_OBJECT
private slots:
    void keptShowReadsBackExactly();
    void journalOfTheFirstReleaseIsResumed();
    void badJournalsAreNeverTrusted_data();
    void badJournalsAreNeverTrusted();
    void yesPutsTheEveningBack_data();
    void yesPutsTheEveningBack();
    void laterWholeEntryIsTaken_data();
    void laterWholeEntryIsTaken();
    void noStartsAfreshAndIsNotAskedAgain();
    void badJournalIsToldOnceAndReplaced_data();
    void badJournalIsToldOnceAndReplaced();
    void nothingIsKeptBeforeTheFirstRound();
    void normalEndMarksTheEveningFinished();
    void journalThatCannotBeWrittenIsToldOnce_data();
    void journalThatCannotBeWrittenIsToldOnce();
};

// A journal the first release wrote in a round (the third, three seconds
// left, Dee asked), with what its window showed then: an evening in progress
// goes on after an upgrade.
void JournalTest::journalOfTheFirstReleaseIsResumed()
{
    QFile stored(QFINDTESTDATA("data/journal-1.0.0-in-a-round.journal"));
    QFile shownThen(QFINDTESTDATA("data/journal-1.0.0-in-a-round.json"));
    QVERIFY(stored.open(QIODevice::ReadOnly) && shownThen.open(QIODevice::ReadOnly));
    const JournalReading reading = DecodeJournal(stored.readAll());
    QVERIFY(reading.read());
    const QJsonObject then = QJsonDocument::fromJson(shownThen.readAll()).object();
    QCOMPARE(reading.entry.state.timeLeft, then.value("time").toInt());
    QCOMPARE(reading.entry.progress.roundNumber, then.value("round").toInt());
    QCOMPARE(reading.entry.state.currentPlayer, then.value("asked").toInt());

    RuleFixture show(CrLfLines({"Dee", "Lou", "Raj"}));
    ResumeShow(show.ctx(), reading.entry, show.show().evening());
    const Board& board = show.show().board();
    const QJsonArray panels = then.value("panels").toArray();
    QCOMPARE(panels.size(), qsizetype(kPanelCount));
    for (int panel = 0; panel < kPanelCount; ++panel) {
        // Each line as its items joined by tabs, its size and whether bold.
        QStringList lines;
        for (const PrintedLine& line : board.panels[panel].lines)
            lines.append(QStringLiteral("%1|%2|%3").arg(line.items.join(u'\t')).arg(line.pointSize).arg(int(line.bold)));
        lines.append(QStringLiteral("next|%1|%2").arg(board.panels[panel].pointSize).arg(int(board.panels[panel].bold)));
        QStringList wanted;
        for (const QJsonValue line : panels[panel].toArray())
            wanted.append(line.toString());
        QCOMPARE(lines, wanted);
    }
    QCOMPARE(board.playerBox, then.value("playerBox").toString());
    QCOMPARE(board.timeBox, then.value("timeBox").toString());
    QString shown, enabled, ticked;
    for (int control = 0; control < kControlCount; ++control) {
        shown += board.shown[control] ? u'1' : u'0';
        enabled += board.enabled[control] ? u'1' : u'0';
    }
    for (int item = 0; item < kMenuTickCount; ++item)
        ticked += board.ticked[item] ? u'1' : u'0';
    QCOMPARE(shown, then.value("shown").toString());
    QCOMPARE(enabled, then.value("enabled").toString());
    QCOMPARE(ticked, then.value("ticks").toString());
    // Taken up paused, where it stood.
    QVERIFY(board.clockRunning && board.clockPaused);
}

void JournalTest::keptShowReadsBackExactly()
{
    Start start;
    start.begin();
    playRound(start.show);
    start.show.run(StopRound);
    start.show.run(ToggleOngoingStats);
    playRound(start.show, QStringLiteral("45"));
    start.show.run(TogglePauseClock);
    const JournalEntry entry = start.now();
    QCOMPARE(entry.progress.roundNumber, 2);
    QCOMPARE(entry.record.rounds.size(), 1);

    const QByteArray bytes = EncodeJournal(entry, 41);
    const JournalReading reading = DecodeJournal(bytes);
    QVERIFY(reading.read());
    QCOMPARE(reading.number, quint64(41));
    QCOMPARE(fieldsOf(reading.entry), fieldsOf(entry));
    QCOMPARE(EncodeJournal(reading.entry, 41), bytes);
    // A few of them by name, beyond the bytes.
    QCOMPARE(reading.entry.state.playerName[2], QStringLiteral("Raj"));
    QCOMPARE(reading.entry.state.roundBank, entry.state.roundBank);
    QCOMPARE(reading.entry.board.panels, entry.board.panels);
    QCOMPARE(reading.entry.record, entry.record);
    QCOMPARE(reading.entry.progress.roundStarted, entry.progress.roundStarted);
    QVERIFY(reading.entry.progress.clockPaused);
}

void JournalTest::badJournalsAreNeverTrusted_data()
{
    QTest::addColumn<int>("spoilt");
    for (int i = 0; i < int(std::size(kSpoilt)); ++i)
        QTest::newRow(kSpoilt[i].name) << i;
}

void JournalTest::badJournalsAreNeverTrusted()
{
    QFETCH(int, spoilt);
    Start start;
    start.begin();
    playRound(start.show);
    start.show.run(StopRound);
    playRound(start.show);
    const JournalEntry entry = start.now();
    QVERIFY(DecodeJournal(encoded(entry)).read());

    const JournalReading reading = DecodeJournal(kSpoilt[spoilt].spoil(entry));
    QCOMPARE(reading.fault, kSpoilt[spoilt].fault);
    // Nothing of it is kept.
    QCOMPARE(fieldsOf(reading.entry), fieldsOf(JournalEntry()));
    QVERIFY(!JournalFaultText(reading.fault).isEmpty());
    std::printf("RELIABILITY bad-journal=%s\n", kSpoilt[spoilt].name);
}

void JournalTest::yesPutsTheEveningBack_data()
{
    QTest::addColumn<bool>("inRound");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("in a round") << true
                                << QStringList{"Resume the round", "Round 2: Raj was to answer",
                                               "£150 banked in the round", "53 seconds left"};
    QTest::newRow("between rounds") << false
                                    << QStringList{"Resume the evening", "After round 2: £300 banked this evening",
                                                   "the strongest link of the last round: Dee"};
}

void JournalTest::yesPutsTheEveningBack()
{
    QFETCH(bool, inRound);
    QFETCH(QStringList, said);
    Start before;
    before.begin();
    playRound(before.show);
    before.show.run(StopRound);
    before.show.run(ToggleOngoingStats);
    playRound(before.show);
    if (!inRound) {
        before.show.run(StopRound);
        before.show.run(PutThreeMinutes);
    }
    const JournalEntry shown = before.now();
    const ShowSnapshot seen = before.show.show().snapshot();
    const Left left = before.die();

    Start after(&left);
    ShowSnapshot published;
    connect(&after.show.feed(), &ShowFeed::changed, this,
            [&published](const ShowSnapshot& shot, quint64) { published = shot; });
    after.begin(true);

    // Asked once, after nothing else, saying what was going on.
    QCOMPARE(after.show.messages().events().size(), 1);
    const SeamEvent question = after.show.messages().questions().value(0);
    QCOMPARE(question.title, QStringLiteral("Resume"));
    QVERIFY2(question.text.startsWith(QStringLiteral("Resume")), qPrintable(question.text));
    for (const QString& part : said)
        QVERIFY2(question.text.contains(part), qPrintable(question.text));

    // Everything as it was: the record, the progress, every panel, box,
    // control and tick, and the evening's rounds; a round with its clock
    // paused where it stood, Pause Clock ticked.
    JournalEntry expected = shown;
    expected.progress.clockPaused = inRound;
    QCOMPARE(fieldsOf(after.now()), fieldsOf(expected));
    QCOMPARE(after.show.state().rosterPath, after.show.rosterPath());
    QCOMPARE(after.show.screen().clockRunning(), inRound);
    QCOMPARE(after.show.screen().clockPaused(), inRound);
    QCOMPARE(after.show.screen().lastSeconds(), false);
    // Those who listen to the feed see it back.
    ShowSnapshot expectedShot = seen;
    expectedShot.clockPaused = inRound;
    expectedShot.board.clockPaused = inRound;
    QCOMPARE(published, expectedShot);

    // And the show goes on from there: the clock once unticked, the next
    // round end is the evening's third round.
    if (inRound) {
        after.show.run(TogglePauseClock);
        QVERIFY(after.show.screen().clockRunning() && !after.show.screen().clockPaused());
        after.show.run(AnswerCorrect);
        after.show.run(ClockTick);
        QCOMPARE(after.show.state().timeLeft, shown.state.timeLeft - 1);
        after.show.run(StopRound);
    } else {
        QCOMPARE(after.show.screen().text(Box::time), QStringLiteral("180"));
        after.show.run(StartRound);
        QVERIFY(after.show.messages().messageTexts().contains(
            QStringLiteral("We'll start with the strongest link from the last round, that's Dee...")));
        QCOMPARE(after.show.state().totalBank, qint64(300));
        after.show.run(StopRound);
    }
    QCOMPARE(after.evening.record().rounds.size(), inRound ? 2 : 3);
    QCOMPARE(after.evening.record().rounds.last().number, inRound ? 2 : 3);
}

void JournalTest::laterWholeEntryIsTaken_data()
{
    // 0 missing, 1 the earlier entry, 2 the later one, 3 the later cut short, 4 the later with a byte changed
    QTest::addColumn<int>("synced");
    QTest::addColumn<int>("latest");
    QTest::addColumn<int>("resumed"); // the entry put back
    QTest::newRow("killed while the synced write was under way") << 1 << 2 << 2;
    QTest::newRow("both written") << 2 << 2 << 2;
    QTest::newRow("power cut: the latest cut short") << 1 << 3 << 1;
    QTest::newRow("power cut: the latest lost") << 1 << 0 << 1;
    QTest::newRow("a latest entry older than the synced one") << 2 << 1 << 2;
    QTest::newRow("killed before the first synced write") << 0 << 2 << 2;
    QTest::newRow("the synced journal damaged, the latest whole") << 4 << 2 << 2;
    QTest::newRow("the synced journal cut short, an earlier latest whole") << 3 << 1 << 1;
}

void JournalTest::laterWholeEntryIsTaken()
{
    QFETCH(int, synced);
    QFETCH(int, latest);
    QFETCH(int, resumed);
    Start before;
    before.begin();
    playRound(before.show);
    const JournalEntry earlier = before.now();
    before.show.run(AnswerCorrect);
    before.show.run(BankMoney);
    const JournalEntry later = before.now();
    const auto file = [&](int which) {
        switch (which) {
        case 1:
            return EncodeJournal(earlier, 5);
        case 2:
            return EncodeJournal(later, 6);
        case 3:
            return EncodeJournal(later, 6).left(700);
        case 4: {
            QByteArray damaged = EncodeJournal(later, 6);
            damaged[200] = char(damaged[200] ^ 0x10);
            return damaged;
        }
        }
        return QByteArray();
    };
    const Left left{file(synced), file(latest)};

    Start after(&left);
    after.begin(true);
    // Asked, and nothing else said: a lost or torn latest entry is what a
    // power cut leaves; a damaged synced journal gives way to a whole entry.
    QCOMPARE(after.show.messages().events().size(), 1);
    QCOMPARE(after.show.messages().questions().size(), 1);
    JournalEntry expected = resumed == 2 ? later : earlier;
    expected.progress.clockPaused = true;
    QCOMPARE(fieldsOf(after.now()), fieldsOf(expected));
    // The entries go on numbering after the last whole one.
    const Left next = after.die();
    QVERIFY(DecodeJournal(next.synced).number
            > std::max(DecodeJournal(left.synced).number, DecodeJournal(left.latest).number));
    QCOMPARE(DecodeJournal(next.latest).number, DecodeJournal(next.synced).number);
    if (synced >= 3)
        ReportAttack("a damaged journal beside a whole latest entry");
}

void JournalTest::noStartsAfreshAndIsNotAskedAgain()
{
    Start before;
    before.begin();
    playRound(before.show);
    const Left left = before.die();

    // Stopped while the question is open (the system's stop closes the box,
    // which answers No): nothing is replaced before this run's first event,
    // and the next start asks again.
    Start stopped(&left);
    stopped.begin(false);
    const Left untouched = stopped.die();
    QCOMPARE(untouched.synced, left.synced);
    QCOMPARE(untouched.latest, left.latest);

    Start after(&untouched);
    const JournalEntry fresh = after.now();
    after.begin(false);
    QCOMPARE(after.show.messages().questions().size(), 1);
    QCOMPARE(fieldsOf(after.now()), fieldsOf(fresh));
    QCOMPARE(after.evening.record().rounds.size(), 0);
    after.show.run(PutThreeMinutes);
    expectReplacedWithAFinishedEvening(after);
}

void JournalTest::badJournalIsToldOnceAndReplaced_data()
{
    QTest::addColumn<QByteArray>("synced");
    QTest::addColumn<QString>("reason");
    const JournalEntry entry;
    QTest::newRow("cut short") << EncodeJournal(entry, 3).chopped(40) << QStringLiteral("It is cut short.");
    QTest::newRow("another version") << resealed(EncodeJournal(entry, 3), 9)
                                     << QStringLiteral("It was written by another version of The Quandrel.");
    QTest::newRow("noise") << QByteArray(5000, '\x7f') << QStringLiteral("It is damaged.");
    // A hole of 200 MB, not read at all.
    QTest::newRow("huge") << QByteArray("") << QStringLiteral("It is larger than any journal of the show.");
}

void JournalTest::badJournalIsToldOnceAndReplaced()
{
    QFETCH(QByteArray, synced);
    QFETCH(QString, reason);
    // With no latest entry beside it to take its place.
    const Left left{synced, QByteArray()};
    Start after(&left);
    if (QByteArray(QTest::currentDataTag()) == "huge") {
        QFile huge(after.journalPath());
        QVERIFY(huge.open(QIODevice::ReadWrite) && huge.resize(200 * 1024 * 1024));
    }
    const JournalEntry fresh = after.now();
    after.begin();
    const QList<SeamEvent> told = after.show.messages().events();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told[0].kind, SeamEvent::Message);
    QCOMPARE(told[0].title, QStringLiteral("Resume"));
    QCOMPARE(told[0].icon, MessageIcon::Warning);
    QVERIFY2(told[0].text.contains(after.journalPath()) && told[0].text.contains(reason), qPrintable(told[0].text));
    QCOMPARE(fieldsOf(after.now()), fieldsOf(fresh));
    // Replaced at once: stopped before anything is pressed, the next start
    // says nothing.
    expectReplacedWithAFinishedEvening(after);
    ReportAttack("a bad journal, the program stopped at once");
}

void JournalTest::nothingIsKeptBeforeTheFirstRound()
{
    Start start;
    start.begin();
    start.show.messages().answer(QStringLiteral("Kim"));
    start.show.run(AddPlayer);
    start.show.run(ToggleLogo);
    start.show.run(PutThreeMinutes);
    start.journal->writer().close();
    QVERIFY(!QFileInfo::exists(start.journalPath()));

    Start next;
    next.begin();
    playRound(next.show);
    const JournalReading kept = DecodeJournal(next.die().synced);
    QVERIFY(kept.read());
    QVERIFY(!kept.entry.finished);
    QCOMPARE(kept.entry.state.timeLeft, qint16(53));
}

void JournalTest::normalEndMarksTheEveningFinished()
{
    Start start;
    start.begin();
    playRound(start.show);
    const JournalEntry shown = start.now();
    start.journal->finish();
    // On the disk once finish returns.
    const JournalReading kept = ReadJournalFile(start.journalPath()).reading;
    QVERIFY(kept.read());
    QVERIFY(kept.entry.finished);
    JournalEntry expected = shown;
    expected.finished = true;
    QCOMPARE(fieldsOf(kept.entry), fieldsOf(expected));
    // Nothing is kept after it.
    start.show.run(AnswerCorrect);
    const Left left = start.die();
    QCOMPARE(DecodeJournal(left.synced).number, kept.number);
    QCOMPARE(DecodeJournal(left.latest).number, kept.number);

    Start next(&left);
    next.begin();
    QCOMPARE(next.show.messages().events().size(), 0);
}

void JournalTest::journalThatCannotBeWrittenIsToldOnce_data()
{
    QTest::addColumn<bool>("latest"); // the latest entry's file, or the synced journal
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder for the journal") << false << "folder";
    QTest::newRow("a named pipe for the latest entry") << true << "pipe";
    QTest::newRow("a device for the latest entry") << true << "device";
}

void JournalTest::journalThatCannotBeWrittenIsToldOnce()
{
    QFETCH(bool, latest);
    QFETCH(QString, kind);
    Start start;
    const QString path = latest ? start.latestPath() : start.journalPath();
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    const auto told = [&start](const QString& title) {
        QStringList texts;
        for (const SeamEvent& message : start.show.messages().messages())
            if (message.title == title)
                texts.append(message.text);
        return texts;
    };
    start.begin();
    if (latest) {
        // The synced journal is all a start needs.
        QVERIFY(start.show.messages().events().isEmpty());
    } else {
        // A folder in its place is no journal to read, nor one to write over.
        QCOMPARE(told("Resume").size(), 1);
        QVERIFY2(told("Resume")[0].contains(QStringLiteral("It is a folder")), qPrintable(told("Resume")[0]));
    }
    playRound(start.show);
    // The file at fault is named, and what still works is said.
    QTRY_COMPARE(told("Error").size(), 1);
    const QString error = told("Error")[0];
    QVERIFY2(error.startsWith((latest ? QStringLiteral("The latest change to the show could not be written to\n")
                                      : QStringLiteral("The journal of the show could not be written to\n"))
                              + path + u'\n'),
             qPrintable(error));
    QCOMPARE(error.contains(QStringLiteral("can still be resumed")), latest);
    QCOMPARE(error.contains(QStringLiteral("could not be resumed")), !latest);
    // The show goes on, and every change tries again without a word.
    start.show.run(AnswerCorrect);
    start.show.run(StopRound);
    QTest::qWait(300);
    QCOMPARE(told("Error").size(), 1);
    JournalWriter& failing = latest ? start.journal->latestWriter() : start.journal->writer();
    QCOMPARE(failing.written(), quint64(0));
    QCOMPARE(KindOf(path), kind == QLatin1String("folder") ? FileKind::Folder
                           : kind == QLatin1String("pipe") ? FileKind::Pipe
                                                           : FileKind::Device);
    ReportAttack("a journal file that cannot be written");
    if (!latest)
        return;
    // And the evening is resumed from the synced journal, the pipe or device
    // still there.
    start.journal.reset();
    start.show.messages().clear();
    start.show.messages().answerYesNo(true);
    ShowJournal again(start.show.ctx(), start.evening);
    again.begin();
    QCOMPARE(start.show.messages().events().size(), 1);
    QCOMPARE(start.show.messages().questions().size(), 1);
    QCOMPARE(start.show.messages().questions()[0].title, QStringLiteral("Resume"));
}

QTEST_GUILESS_MAIN(JournalTest)
#include "test_journal.moc"
