// The evening's record kept from the feed: every round once, as its round end
// left it, with the final table's figures, the seconds its clock ran, when it
// started, and the two players its round end named, told apart by position.
#include "feed/ShowFeed.h"
#include "record/EveningCsv.h"
#include "record/EveningRecorder.h"
#include "roster/RemovePlayer.h"
#include "round/Answers.h"
#include "round/RoundClock.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "support/RosterBytes.h"
#include "support/RuleFixture.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The rows of the final table as the roster panel holds them (below its
// heading, rule and empty line), each as its five printed items.
QList<QStringList> finalTableRows(RuleFixture& show)
{
    QList<QStringList> rows;
    const QList<PrintedLine> lines = show.screen().recorded(Panel::roster).printed().lines;
    for (qsizetype i = 3; i < lines.size(); ++i)
        rows.append(lines[i].items);
    return rows;
}

// A round judged through the handlers: 'c' Correct, 'w' Wrong, 'b' Bank,
// then the clock ticked for the seconds given.
void playRound(RuleFixture& show, const QString& seconds, const char* presses, int ticks)
{
    show.screen().setText(Box::time, seconds);
    show.run(StartRound);
    for (const char* press = presses; *press; ++press)
        show.run(*press == 'c' ? AnswerCorrect : *press == 'w' ? AnswerWrong : BankMoney);
    for (int tick = 0; tick < ticks; ++tick)
        show.run(ClockTick);
}

// The record's round agrees, row by row, with the final table that was printed.
void verifyAgreesWithTable(const RecordedRound& round, const QList<QStringList>& table)
{
    QCOMPARE(round.players.size(), table.size());
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QStringList row = EveningCsvRow(round, int(i) + 1);
        QCOMPARE(row[3], table[i][0]);
        QCOMPARE(row[4], table[i][1].trimmed());
        QCOMPARE(row[5], table[i][2].trimmed());
        QCOMPARE(QStringLiteral("£ ") + row[6], table[i][3]);
        QCOMPARE(row[7], table[i][4].trimmed());
    }
}

} // namespace

class EveningRecordTest : public QObject {
    Q_OBJECT
private slots:
    void threeRoundsWithARemoval();
    void playersOfOneNameAreToldApartByPosition();
    void roundOnAnEmptyRosterNamesNobody();
    void roundEndedOutsideTheHandlerRunnerIsKeptAsItsTable();
    void recordSetWholeIsKeptAndAddedTo();
};

void EveningRecordTest::threeRoundsWithARemoval()
{
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou", "Kim"}));
    const QDate day(2024, 11, 8);
    QList<QDateTime> starts = {QDateTime(day, QTime(19, 30, 0, 250)), QDateTime(day, QTime(19, 36, 10)),
                               QDateTime(day, QTime(19, 42, 55))};
    show.ctx().localNow = [&starts] { return starts.takeFirst(); };
    EveningRecorder recorder;
    recorder.listen(show.feed());
    QSignalSpy changes(&recorder, &EveningRecorder::changed);
    QList<QList<QStringList>> tables;

    // Round 1, stopped by the quiz master after 40 seconds; Kim is voted off,
    // then Stop is pressed again between rounds.
    playRound(show, QStringLiteral("180"), "ccbcww", 40);
    show.run(StopRound);
    tables.append(finalTableRows(show));
    show.messages().answer(QStringLiteral("Kim"));
    show.run(RemovePlayer);
    show.run(StopRound);
    QCOMPARE(recorder.record().rounds.size(), 1);
    // Round 2, ended by the clock; round 3, stopped after 25 seconds.
    playRound(show, QStringLiteral("90"), "cccbwcb", 90);
    tables.append(finalTableRows(show));
    playRound(show, QStringLiteral("60"), "wccccbc", 25);
    show.run(StopRound);
    tables.append(finalTableRows(show));

    const QList<QStringList> expected = {
        {"1", "2024-11-08 19:30:00", "40", "Dee", "1", "-1", "0", "0", "50", "", ""},
        {"1", "2024-11-08 19:30:00", "40", "Raj", "1", "0", "0", "1", "50", "", ""},
        {"1", "2024-11-08 19:30:00", "40", "Lou", "1", "0", "50", "1.05", "50", "", "yes"},
        {"1", "2024-11-08 19:30:00", "40", "Kim", "0", "-1", "0", "-1", "50", "yes", ""},
        {"2", "2024-11-08 19:36:10", "90", "Dee", "2", "0", "0", "2", "120", "", "yes"},
        {"2", "2024-11-08 19:36:10", "90", "Raj", "1", "0", "20", "1.02", "120", "", ""},
        {"2", "2024-11-08 19:36:10", "90", "Lou", "1", "-1", "100", "0.1", "120", "yes", ""},
        {"3", "2024-11-08 19:42:55", "25", "Dee", "1", "-1", "0", "0", "200", "yes", ""},
        {"3", "2024-11-08 19:42:55", "25", "Raj", "2", "0", "0", "2", "200", "", ""},
        {"3", "2024-11-08 19:42:55", "25", "Lou", "2", "0", "200", "2.2", "200", "", "yes"},
    };
    const EveningRecord& record = recorder.record();
    QList<QStringList> rows;
    for (const RecordedRound& round : record.rounds)
        for (int position = 1; position <= round.players.size(); ++position)
            rows.append(EveningCsvRow(round, position));
    QCOMPARE(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i], expected[i]);

    QCOMPARE(changes.size(), 3);
    QCOMPARE(record.rounds.size(), tables.size());
    for (qsizetype round = 0; round < tables.size(); ++round)
        verifyAgreesWithTable(record.rounds[round], tables[round]);
    // Kept as the round end left it: the second Stop, after Kim had gone,
    // printed its table on the figures as they stood.
    QCOMPARE(record.rounds[0].players.size(), 4);
    QCOMPARE(record.rounds[0].started, QDateTime(day, QTime(19, 30, 0)));
}

void EveningRecordTest::playersOfOneNameAreToldApartByPosition()
{
    RuleFixture show(CrLfLines({"Dee", "Dee", "Raj"}));
    EveningRecorder recorder;
    recorder.listen(show.feed());
    // The first Dee answers right, the second wrong, Raj not at all.
    playRound(show, QStringLiteral("30"), "cw", 3);
    show.run(StopRound);

    const RecordedRound& round = recorder.record().rounds.at(0);
    QCOMPARE(round.lowestPosition, 2);
    QCOMPARE(round.strongestPosition, 1);
    QCOMPARE(EveningCsvRow(round, 1).mid(9), (QStringList{"", "yes"}));
    QCOMPARE(EveningCsvRow(round, 2).mid(9), (QStringList{"yes", ""}));
    QCOMPARE(EveningCsvRow(round, 3).mid(9), (QStringList{"", ""}));
}

void EveningRecordTest::roundOnAnEmptyRosterNamesNobody()
{
    RuleFixture show(QByteArray{});
    EveningRecorder recorder;
    recorder.listen(show.feed());
    playRound(show, QStringLiteral("5"), "", 5);

    QCOMPARE(show.messages().messageTexts().last(), QStringLiteral("Statistically,  nobody  is the Quandrel"));
    QCOMPARE(recorder.record().rounds.size(), 1);
    const RecordedRound& round = recorder.record().rounds[0];
    QCOMPARE(round.seconds, 5);
    QVERIFY(round.players.isEmpty());
    QCOMPARE(round.lowestPosition, 0);
    QCOMPARE(round.strongestPosition, 0);
    QCOMPARE(EveningCsvLines(recorder.record()), QStringList{EveningCsvHeader()});
}

void EveningRecordTest::roundEndedOutsideTheHandlerRunnerIsKeptAsItsTable()
{
    // The clock's last tick run on its own, as tests and tools do: the round
    // is kept as its final table showed it, not as the roster stands after
    // the next handler (here a player voted off).
    RuleFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    EveningRecorder recorder;
    recorder.listen(show.feed());
    playRound(show, QStringLiteral("1"), "cwc", 0);
    ClockTick(show.ctx());
    const QList<QStringList> table = finalTableRows(show);
    show.messages().answer(QStringLiteral("Raj"));
    show.run(RemovePlayer);

    QCOMPARE(recorder.record().rounds.size(), 1);
    QCOMPARE(recorder.record().rounds[0].seconds, 1);
    verifyAgreesWithTable(recorder.record().rounds[0], table);
}

void EveningRecordTest::recordSetWholeIsKeptAndAddedTo()
{
    // A record put back whole (as after a restart) goes on with the next round
    // once the show's round numbers go on from it.
    RuleFixture show(CrLfLines({"Dee"}));
    EveningRecorder recorder;
    recorder.listen(show.feed());
    RecordedRound earlier;
    earlier.number = 4;
    earlier.players = {{QStringLiteral("Max"), 2, -1, 300, 1.3f}};
    earlier.roundBank = 300;
    earlier.lowestPosition = 1;
    earlier.strongestPosition = 1;
    QSignalSpy changes(&recorder, &EveningRecorder::changed);
    recorder.setRecord({{earlier}});
    QCOMPARE(changes.size(), 1);
    show.progress().roundNumber = 4;
    show.progress().roundEnded = 4;

    show.run(StopRound); // a Stop before any round of this run ends nothing
    QCOMPARE(recorder.record().rounds.size(), 1);
    playRound(show, QStringLiteral("10"), "c", 10);
    QCOMPARE(recorder.record().rounds.size(), 2);
    QCOMPARE(recorder.record().rounds[0], earlier);
    QCOMPARE(recorder.record().rounds[1].number, 5);
    QCOMPARE(recorder.record().rounds[1].players.at(0).name, QStringLiteral("Dee"));
}

QTEST_GUILESS_MAIN(EveningRecordTest)
#include "test_evening_record.moc"
