// A power cut loses at most the last second of the show. The real window is
// played by the round driver (tests/tools/round_driver.cpp) for a few seconds,
// with a watcher loaded into it (tests/tools/sync_watch.cpp, by LD_PRELOAD)
// that notes every write, sync and rename in the data folder as the system
// sees them. Each time the journal is replaced, the new file's bytes were
// written and synced before it took the journal's name, and the folder was
// synced after it, before the next replacement; and every entry handed over
// stood on the disk, file and folder synced, within a second.
#include "journal/JournalFile.h"
#include "support/RosterBytes.h"
#include "support/UnderSanitizer.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace {

struct Call {
    QByteArray kind; // write, fsync, fsync-folder, rename
    quint64 inode = 0;
    quint64 number = 0; // rename: the entry's number
    qint64 begin = 0;
    qint64 end = 0;
};

QList<Call> readWatch(const QString& path)
{
    QList<Call> calls;
    for (const QByteArray& line : ReadBytes(path).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 4)
            calls.append({parts[0], parts[1].toULongLong(), 0, parts[2].toLongLong(), parts[3].toLongLong()});
        else if (parts.size() == 5 && parts[0] == "rename")
            calls.append({parts[0], parts[1].toULongLong(), parts[2].toULongLong(), parts[3].toLongLong(),
                          parts[4].toLongLong()});
    }
    std::sort(calls.begin(), calls.end(), [](const Call& a, const Call& b) { return a.begin < b.begin; });
    return calls;
}

} // namespace

class JournalSyncTest : public QObject {
    Q_OBJECT
private slots:
    void journalIsOnTheDiskWithinASecond();
};

void JournalSyncTest::journalIsOnTheDiskWithinASecond()
{
    const QString driver = qEnvironmentVariable("QUANDREL_ROUND_DRIVER");
    const QString watcher = qEnvironmentVariable("QUANDREL_SYNC_WATCH");
    if (driver.isEmpty() || watcher.isEmpty())
        QSKIP("QUANDREL_ROUND_DRIVER and QUANDREL_SYNC_WATCH name the driver and the watcher; CTest sets them");
    if (UnderSanitizer())
        QSKIP("the sanitizers' own library must be loaded first, before any other");

    QTemporaryDir dir, logs;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    WriteBytes(folder + QStringLiteral("/quandrel.txt"), CrLfLines({"Dee", "Raj", "Lou", "Mei"}));
    const QString watch = logs.filePath(QStringLiteral("watch.log"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), watcher);
    environment.insert(QStringLiteral("SYNC_WATCH_FOLDER"), folder);
    environment.insert(QStringLiteral("SYNC_WATCH_LOG"), watch);

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(driver, {folder, QStringLiteral("11"), QStringLiteral("6")});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAllStandardError().constData());

    // When each entry was handed to the writers.
    std::map<quint64, qint64> handed;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("journal ")) {
            const QList<QByteArray> parts = line.split(' ');
            handed[parts[1].toULongLong()] = parts[2].toLongLong();
        }
    QVERIFY(handed.size() > 20);

    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);
    const quint64 folderInode = status.st_ino;
    const QList<Call> calls = readWatch(watch);

    int replacements = 0, unsynced = 0, folderUnsynced = 0;
    // When each replacement stood on the disk, file and folder synced.
    std::map<quint64, qint64> onDisk;
    std::map<quint64, qint64> lastWrite, lastSync;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Call& call = calls[i];
        // A write leaves the file unsynced until a sync begun after it ends.
        if (call.kind == "write") {
            lastWrite[call.inode] = call.end;
            lastSync[call.inode] = 0;
        } else if (call.kind == "fsync" && call.begin >= lastWrite[call.inode]) {
            lastSync[call.inode] = call.end;
        }
        if (call.kind != "rename")
            continue;
        ++replacements;
        // The bytes written, then synced, before the name was taken.
        if (lastWrite.count(call.inode) == 0 || lastSync[call.inode] == 0 || lastSync[call.inode] > call.begin) {
            ++unsynced;
            qWarning("entry %llu took the journal's name unsynced", call.number);
        }
        // Then the folder, before the next replacement.
        qint64 synced = 0;
        for (qsizetype j = i + 1; j < calls.size() && synced == 0; ++j) {
            if (calls[j].kind == "rename")
                break;
            if (calls[j].kind == "fsync-folder" && calls[j].inode == folderInode && calls[j].begin >= call.end)
                synced = calls[j].end;
        }
        if (synced == 0) {
            ++folderUnsynced;
            qWarning("entry %llu: the folder was not synced after it", call.number);
        } else {
            onDisk[call.number] = synced;
        }
    }

    // Each entry handed over stood on the disk, or a later one did, within a
    // second.
    qint64 slowest = 0;
    QList<qint64> waits;
    int neverOnDisk = 0;
    for (const auto& [number, at] : handed) {
        qint64 first = 0;
        for (auto it = onDisk.lower_bound(number); it != onDisk.end(); ++it)
            if (first == 0 || it->second < first)
                first = it->second;
        if (first == 0) {
            ++neverOnDisk;
            continue;
        }
        waits.append(first - at);
        slowest = std::max(slowest, first - at);
    }
    std::sort(waits.begin(), waits.end());
    const double medianMs = waits.isEmpty() ? 0 : double(waits[waits.size() / 2]) / 1e6;
    std::printf("RELIABILITY journal-replacements=%d unsynced=%d folder-unsynced=%d entries=%d never-on-disk=%d "
                "median-to-disk-us=%.0f slowest-to-disk-ms=%.1f\n",
                replacements, unsynced, folderUnsynced, int(handed.size()), neverOnDisk, medianMs * 1000,
                double(slowest) / 1e6);
    QCOMPARE(unsynced, 0);
    QCOMPARE(folderUnsynced, 0);
    QCOMPARE(neverOnDisk, 0);
    QVERIFY(replacements > 20);
    QVERIFY2(slowest < 1'000'000'000, qPrintable(QStringLiteral("%1 ms").arg(double(slowest) / 1e6)));

    // The evening ended normally: the journal on the disk says so.
    const JournalFileReading left = ReadJournalFile(folder + QStringLiteral("/quandrel.journal"));
    QVERIFY(left.reading.read());
    QVERIFY(left.reading.entry.finished);
    QCOMPARE(left.reading.number, handed.rbegin()->first);
}

QTEST_GUILESS_MAIN(JournalSyncTest)
#include "test_journal_sync.moc"
