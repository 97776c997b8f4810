// Export Evening's file: the exact bytes for an evening with names that a
// careless writer would break (commas, quotes, line breaks, formulas, letters
// beyond ASCII), the same read back intact by python3's csv module, and what
// the quiz master is told when nothing has been played or the file cannot be
// written, with the old file kept whole.
#include "record/EveningCsv.h"
#include "record/EveningExport.h"
#include "support/AttackReport.h"
#include "support/CsvReadBack.h"
#include "support/DocumentsFolder.h"
#include "support/RosterBytes.h"
#include "support/ScratchMount.h"
#include "support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

// Names are read as UTF-8, so letters beyond ASCII in the literals survive.
RecordedPlayer player(const char* name, float right, float wrong, float banked, float strength)
{
    return {QString::fromUtf8(name), right, wrong, banked, strength};
}

// Two rounds of players whose names a spreadsheet or a naive reader would
// mangle.
EveningRecord hostileEvening()
{
    // Round 1 has eleven players. Lowest position 3 marks the third row ("two\nlines") and
    // strongest position 1 marks the first. Round 2 never sets roundBank, so its rows show a bank
    // of 0.
    RecordedRound first;
    first.number = 1;
    first.started = QDateTime(QDate(2024, 11, 8), QTime(19, 30, 5));
    first.seconds = 180;
    first.players = {player("Lee, Sam", 3, -1, 450, 2.45f),     player("Say \"hi\"", 1, 0, 20, 1.02f),
                     player("two\nlines", 0, -2, 0, -2),         player("=SUM(A1:A9)", 0, 0, 0, 0),
                     player("+44 7700", 2, 0, 0, 2),             player("-x", 1, -1, 0, 0),
                     player("@home, sweet", 0, 0, 0, 0),         player("Zoë £", 1, 0, 0, 1),
                     player(" padded ", 0, 0, 0, 0),             player("'quoted", 0, 0, 0, 0),
                     player("cr\r\nlf", 0, 0, 0, 0)};
    first.roundBank = 470;
    first.lowestPosition = 3;
    first.strongestPosition = 1;

    RecordedRound second;
    second.number = 2;
    second.started = QDateTime(QDate(2024, 11, 8), QTime(19, 40, 0));
    second.seconds = 95;
    second.players = {player("Lee, Sam", 1, 0, 0, 1), player("=SUM(A1:A9)", 0, -1, 0, -1)};
    second.lowestPosition = 2;
    second.strongestPosition = 1;
    return {{first, second}};
}

// Records end in CRLF. A field holding a comma, quote, line break or outer blank is quoted, with
// quotes doubled. A name starting with =, +, - or @ gets an apostrophe, and the quoted "@home,
// sweet" keeps it inside the quotes. A name already starting with an apostrophe is written
// unchanged. The round bank repeats on every row, and "yes" marks the rows at the lowest and
// strongest positions.
const QByteArray kHostileBytes =
    "Round,Started,Seconds,Player,Right,Wrong,Banked,Strength,Round bank,Lowest,Strongest\r\n"
    "1,2024-11-08 19:30:05,180,\"Lee, Sam\",3,-1,450,2.45,470,,yes\r\n"
    "1,2024-11-08 19:30:05,180,\"Say \"\"hi\"\"\",1,0,20,1.02,470,,\r\n"
    "1,2024-11-08 19:30:05,180,\"two\nlines\",0,-2,0,-2,470,yes,\r\n"
    "1,2024-11-08 19:30:05,180,'=SUM(A1:A9),0,0,0,0,470,,\r\n"
    "1,2024-11-08 19:30:05,180,'+44 7700,2,0,0,2,470,,\r\n"
    "1,2024-11-08 19:30:05,180,'-x,1,-1,0,0,470,,\r\n"
    "1,2024-11-08 19:30:05,180,\"'@home, sweet\",0,0,0,0,470,,\r\n"
    "1,2024-11-08 19:30:05,180,Zo\xC3\xAB \xC2\xA3,1,0,0,1,470,,\r\n"
    "1,2024-11-08 19:30:05,180,\" padded \",0,0,0,0,470,,\r\n"
    "1,2024-11-08 19:30:05,180,'quoted,0,0,0,0,470,,\r\n"
    "1,2024-11-08 19:30:05,180,\"cr\r\nlf\",0,0,0,0,470,,\r\n"
    "2,2024-11-08 19:40:00,95,\"Lee, Sam\",1,0,0,1,0,,yes\r\n"
    "2,2024-11-08 19:40:00,95,'=SUM(A1:A9),0,-1,0,-1,0,yes,\r\n";

// A long evening: 200 rounds of 20 players.
EveningRecord longEvening()
{
    // One round is copied 200 times with only its number changed, giving 4000 rows. It is used
    // where the write has to run into a full disk.
    RecordedRound round;
    round.started = QDateTime(QDate(2024, 11, 8), QTime(20, 0));
    for (int i = 1; i <= 20; ++i)
        round.players.append({QStringLiteral("Player number %1").arg(i), 3, -1, 450, 2.45f});
    EveningRecord record;
    for (int number = 1; number <= 200; ++number) {
        round.number = number;
        record.rounds.append(round);
    }
    return record;
}

// Exports to the path given, as if the quiz master had chosen it.
bool exportTo(const EveningRecord& record, ScriptedMessages& messages, const QString& path)
{
    // The chooser ignores the offered name and returns the given path. An empty path is treated as
    // a cancel (see cancelledWritesNothing).
    return ExportEvening(record, messages, [&path](const QString&) { return path; });
}

} // namespace

class EveningCsvTest : public QObject {
    Q_OBJECT
private slots:
    // Sets the documents folder once, so the suggested file name can be checked against a known
    // place.
    void initTestCase() { UseDocumentsFolder(m_home.filePath(QStringLiteral("Documents"))); }
    void bytesForAnEveningOfHostileNames();
    void readBackIntactByACsvReader();
    void leadingBlanksAndSemicolonsKeepNamesText_data();
    void leadingBlanksAndSemicolonsKeepNamesText();
    void nothingPlayedYetWritesNothing();
    void cancelledWritesNothing();
    void failureIsToldAndOldFileKept_data();
    void failureIsToldAndOldFileKept();

private:
    QTemporaryDir m_home;
};

void EveningCsvTest::bytesForAnEveningOfHostileNames()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evening.csv"));
    ScriptedMessages messages;
    QString suggested;
    // The chooser records the name it was offered, then answers with the test's own path.
    QVERIFY(ExportEvening(hostileEvening(), messages, [&](const QString& offered) {
        suggested = offered;
        return path;
    }));
    QCOMPARE(ReadBytes(path), kHostileBytes);
    // A successful export tells the quiz master nothing.
    QVERIFY(messages.events().isEmpty());
    // Offered in the documents folder, named after the evening's day.
    QCOMPARE(suggested, m_home.filePath(QStringLiteral("Documents/quandrel-2024-11-08.csv")));
}

void EveningCsvTest::readBackIntactByACsvReader()
{
    if (!CanReadCsvWithPython())
        QSKIP("python3 is not installed (tools/install-deps.sh installs it for ./test.sh)");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evening.csv"));
    ScriptedMessages messages;
    const EveningRecord record = hostileEvening();
    QVERIFY(exportTo(record, messages, path));

    QString error;
    const std::optional<QList<QStringList>> rows = ReadCsvWithPython(path, &error);
    QVERIFY2(rows, qPrintable(error));
    // One header row, then 11 rows for round 1 and 2 for round 2.
    QCOMPARE(rows->size(), 1 + 11 + 2);
    QCOMPARE(rows->first(), EveningCsvHeader().split(u','));
    qsizetype row = 1;
    for (const RecordedRound& round : record.rounds) {
        // Positions count from 1, matching EveningCsvRow's position and the round's lowest and
        // strongest positions.
        for (int position = 1; position <= round.players.size(); ++position, ++row) {
            const QStringList& fields = rows->at(row);
            QCOMPARE(fields, EveningCsvRow(round, position));
            // The name itself, behind the apostrophe that keeps a formula text.
            const QString& name = round.players[position - 1].name;
            // A name starting with =, +, - or @ is read back with an apostrophe in front:
            // "=SUM(A1:A9)" comes back as "'=SUM(A1:A9)".
            const bool formula = QStringLiteral("=+-@").contains(name.front());
            QCOMPARE(formula ? fields[3].mid(1) : fields[3], name);
            // The apostrophe is there exactly when it was added or the name already had one, so
            // "'quoted" reads back unchanged.
            QCOMPARE(fields[3].startsWith(u'\''), formula || name.startsWith(u'\''));
        }
    }
}

// A spreadsheet passes over a leading tab or carriage return and runs what
// follows as a formula; where its list separator is the semicolon, it splits a
// field there, and the second part may be a formula of its own.
void EveningCsvTest::leadingBlanksAndSemicolonsKeepNamesText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("written");
    // A leading tab gets an apostrophe but no quotes. A carriage return forces quotes as well. A
    // semicolon forces quotes even without a comma. A tab inside a name is left as it is.
    QTest::newRow("tab before a formula") << "\t=1+2" << QByteArray("'\t=1+2");
    QTest::newRow("carriage return before a formula") << "\r=1+2" << QByteArray("\"'\r=1+2\"");
    QTest::newRow("formula after a semicolon") << "x;=1+1" << QByteArray("\"x;=1+1\"");
    QTest::newRow("formula holding a semicolon") << "=1;2" << QByteArray("\"'=1;2\"");
    QTest::newRow("tab inside") << "Lee\tSam" << QByteArray("Lee\tSam");
}

void EveningCsvTest::leadingBlanksAndSemicolonsKeepNamesText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, written);
    RecordedRound round;
    round.number = 1;
    round.started = QDateTime(QDate(2024, 11, 8), QTime(19, 30, 5));
    round.seconds = 60;
    round.players = {{name, 1, 0, 0, 1}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("evening.csv"));
    ScriptedMessages messages;
    QVERIFY(exportTo({{round}}, messages, path));
    // The whole file is one row with bank 0 and no lowest or strongest mark, since the round sets
    // neither.
    QCOMPARE(ReadBytes(path), EveningCsvHeader().toUtf8() + "\r\n1,2024-11-08 19:30:05,60," + written
                                  + ",1,0,0,1,0,,\r\n");
    if (!CanReadCsvWithPython())
        return;
    QString error;
    const std::optional<QList<QStringList>> rows = ReadCsvWithPython(path, &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->size(), 2);
    QCOMPARE(rows->at(1).size(), 11);
    // endsWith is used because the apostrophe, where added, stays in front of the name.
    QVERIFY(rows->at(1)[3].endsWith(name));
    ReportAttack("a name made to run as a formula");
}

void EveningCsvTest::nothingPlayedYetWritesNothing()
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    int asked = 0;
    // With no rounds, the chooser is never asked. Exactly one message is shown and nothing is
    // written.
    QVERIFY(!ExportEvening({}, messages, [&](const QString&) {
        ++asked;
        return dir.filePath(QStringLiteral("evening.csv"));
    }));
    QCOMPARE(asked, 0);
    QCOMPARE(messages.messageTexts(), QStringList{QStringLiteral("No rounds played yet")});
    QVERIFY(QDir(dir.path()).isEmpty());
}

void EveningCsvTest::cancelledWritesNothing()
{
    QTemporaryDir dir;
    ScriptedMessages messages;
    // An empty chosen path returns false with no message and no file.
    QVERIFY(!exportTo(hostileEvening(), messages, QString()));
    QVERIFY(messages.events().isEmpty());
    QVERIFY(QDir(dir.path()).isEmpty());
}

void EveningCsvTest::failureIsToldAndOldFileKept_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder gone") << "folder gone" << "No such file or directory";
    // The read-only reason is left empty here and filled in below, depending on whether a scratch
    // file system could be mounted.
    QTest::newRow("read-only folder") << "read-only folder" << "";
    QTest::newRow("full disk") << "full disk" << "No space left on device";
}

void EveningCsvTest::failureIsToldAndOldFileKept()
{
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    const QByteArray oldFile = CrLfLines({"an older evening"});
    QTemporaryDir dir;
    std::unique_ptr<ScratchMount> mount;
    QString folder = dir.path();
    // Both read-only and full disk use a scratch file system when one can be mounted. Without one,
    // the superuser skips and shows why, the full-disk case is skipped, and read-only falls back
    // to folder permissions.
    if (fault != QLatin1String("folder gone")) {
        mount = std::make_unique<ScratchMount>(32);
        if (mount->mounted())
            folder = mount->path();
        else if (::geteuid() == 0)
            QSKIP(qPrintable(QStringLiteral("cannot mount a scratch file system here: ") + mount->refusal()));
        else if (fault == QLatin1String("full disk"))
            QSKIP("a full disk needs a scratch file system, which only the superuser can mount");
    }
    QString path = folder + QStringLiteral("/quandrel-2024-11-08.csv");
    // For "folder gone" the path sits in a missing folder. The other faults first write an old
    // file that must come through unchanged.
    if (fault == QLatin1String("folder gone")) {
        path = folder + QStringLiteral("/gone/quandrel-2024-11-08.csv");
    } else {
        WriteBytes(path, oldFile);
    }
    if (fault == QLatin1String("read-only folder")) {
        if (mount->mounted()) {
            QVERIFY(mount->makeReadOnly());
            reason = QStringLiteral("Read-only file system");
        } else {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            reason = QStringLiteral("Permission denied");
        }
    }
    if (fault == QLatin1String("full disk")) {
        QFile filler(folder + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        // Writes 1 KiB blocks until a write or flush falls short, leaving no space for the export.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

    ScriptedMessages messages;
    QVERIFY(!exportTo(fault == QLatin1String("full disk") ? longEvening() : hostileEvening(), messages, path));
    const QString wrong = NotOneError(messages.messages(), {reason});
    // An empty result means the messages matched the single expected reason. Otherwise it holds
    // the text to fail with.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QString told = messages.messages().first().text;
    // The message starts with a fixed sentence, then the path on its own line.
    QVERIFY2(told.startsWith(QStringLiteral("The evening could not be exported to\n") + path + u'\n'), qPrintable(told));
    if (fault == QLatin1String("folder gone")) {
        QVERIFY(!QFile::exists(path));
    } else {
        QCOMPARE(ReadBytes(path), oldFile);
        // No half-written copy left beside it.
        QStringList expected{QStringLiteral("quandrel-2024-11-08.csv")};
        if (fault == QLatin1String("full disk"))
            expected.prepend(QStringLiteral("filler"));
        // Only the old file, and the filler on a full disk, may remain; no partial copy is left
        // beside them.
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    }
    // Write permission is restored wherever it may have been taken, so QTemporaryDir can remove
    // the folder.
    if (!mount || !mount->mounted())
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_GUILESS_MAIN(EveningCsvTest)
#include "test_evening_csv.moc"
