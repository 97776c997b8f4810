// Reading files field by field, writing them line by line, and probing for files.
#include "files/FieldReader.h"
#include "files/FileProbe.h"
#include "files/FileReplacement.h"
#include "files/LineWriter.h"

#include "support/RosterBytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Every sync of this program passes through here on its way to the system, so
// that a test can see what was synced, and when.
namespace {
struct SyncWatch {
    QString file;             // the file whose replacement is watched
    QStringList folderSyncs;  // what the file held at each sync of its folder
} g_syncWatch;
} // namespace

extern "C" int fsync(int fd)
{
    struct stat status {};
    if (!g_syncWatch.file.isEmpty() && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        const QString folder = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (folder == QFileInfo(g_syncWatch.file).absolutePath())
            g_syncWatch.folderSyncs.append(QString::fromUtf8(ReadBytes(g_syncWatch.file)));
    }
    return int(::syscall(SYS_fsync, fd));
}

class LineFilesTest : public QObject {
    Q_OBJECT
private slots:
    void readsFields_data();
    void readsFields();
    void readsLegacyAndUnicodeText();
    void readsLongFieldWithoutKeepingItAll();
    void writesLinesWithCrLf();
    void failedWriteLeavesOldFileAndSaysWhy();
    void replacementSyncsItsFolder();
    void replacementKeepsPermissionsAndLinksAndNamesItsOwn();
    void readingStopsAtABound();
    void refusesWhatIsNoList();
    void probesFilesAndFolders();

private:
    QStringList fieldsOf(const QByteArray& bytes);
    QTemporaryDir m_dir;
};

QStringList LineFilesTest::fieldsOf(const QByteArray& bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("fields.txt"));
    WriteBytes(path, bytes);
    FieldReader reader;
    if (!reader.OpenForReading(path))
        return {QStringLiteral("<cannot open>")};
    QStringList fields;
    while (!reader.AtEnd())
        fields.append(reader.ReadField());
    reader.CloseFile();
    return fields;
}

void LineFilesTest::readsFields_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("three lines") << QByteArray("Dee\r\nRaj\r\nLou\r\n") << QStringList{"Dee", "Raj", "Lou"};
    QTest::newRow("no final CR LF") << QByteArray("Dee\r\nRaj\r\nLou") << QStringList{"Dee", "Raj", "Lou"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("comma splits") << QByteArray("Lee, Sam\r\n") << QStringList{"Lee", "Sam"};
    QTest::newRow("two commas") << QByteArray("a,b,c\r\n") << QStringList{"a", "b", "c"};
    QTest::newRow("leading blanks dropped") << QByteArray("  Dee\r\n") << QStringList{"Dee"};
    QTest::newRow("trailing blanks kept") << QByteArray("Dee  \r\n") << QStringList{"Dee  "};
    QTest::newRow("quotes dropped") << QByteArray("\"Dee\"\r\n") << QStringList{"Dee"};
    QTest::newRow("quoted comma kept") << QByteArray("\"Lee, Sam\",Kim\r\n") << QStringList{"Lee, Sam", "Kim"};
    QTest::newRow("after closing quote dropped") << QByteArray("\"Lee\" Jr,Kim\r\n") << QStringList{"Lee", "Kim"};
    QTest::newRow("unclosed quote ends at line") << QByteArray("\"Lee\r\nKim\r\n") << QStringList{"Lee", "Kim"};
    QTest::newRow("empty line is an empty name") << QByteArray("Dee\r\n\r\nLou\r\n") << QStringList{"Dee", "", "Lou"};
    QTest::newRow("comma before line end") << QByteArray("Dee,\r\nLou\r\n") << QStringList{"Dee", "", "Lou"};
    QTest::newRow("bare LF lines") << QByteArray("Dee\nRaj\n") << QStringList{"Dee", "Raj"};
    QTest::newRow("bare CR lines") << QByteArray("Dee\rRaj\r") << QStringList{"Dee", "Raj"};
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "Dee\r\n") << QStringList{"Dee"};
    QTest::newRow("blank line only") << QByteArray("   \r\n") << QStringList{""};
}

void LineFilesTest::readsFields()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    QCOMPARE(fieldsOf(bytes), fields);
}

void LineFilesTest::readsLegacyAndUnicodeText()
{
    // UTF-8 as it is; bytes that are not UTF-8 as Windows-1252.
    QCOMPARE(fieldsOf(QStringLiteral("Zoë\r\nŁukasz\r\n").toUtf8()),
             (QStringList{QStringLiteral("Zoë"), QStringLiteral("Łukasz")}));
    QCOMPARE(fieldsOf(QByteArray("Zo\xEB\r\n\x80uro\r\n")),
             (QStringList{QStringLiteral("Zoë"), QStringLiteral("€uro")}));
    QCOMPARE(fieldsOf(QByteArray("a\0b\r\n", 5)), QStringList{QString::fromUtf8("a\0b", 3)});
}

void LineFilesTest::readsLongFieldWithoutKeepingItAll()
{
    QByteArray huge(FieldReader::kMaxFieldBytes + 1000, 'x');
    huge += "\r\nDee\r\n";
    const QStringList fields = fieldsOf(huge);
    QCOMPARE(fields.size(), 2);
    QCOMPARE(fields[0].size(), FieldReader::kMaxFieldBytes);
    QCOMPARE(fields[1], QStringLiteral("Dee"));
}

void LineFilesTest::writesLinesWithCrLf()
{
    const QString path = m_dir.filePath(QStringLiteral("written.txt"));
    LineWriter writer;
    QVERIFY(writer.OpenForWriting(path));
    writer.WriteLine(QStringLiteral("Dee"));
    writer.WriteLine(QString());
    writer.WriteLine(QStringLiteral("Lee, \"Sam\""));
    writer.WriteLine(QStringLiteral("Zoë"));
    QVERIFY(writer.CloseFile());
    QCOMPARE(ReadBytes(path), QByteArray("Dee\r\n\r\nLee, \"Sam\"\r\nZo\xC3\xAB\r\n"));

    // A first name that begins with a byte order mark keeps it when read back:
    // only a second mark is written for the file itself.
    const QString marked = QChar(0xFEFF) + QStringLiteral("Dee");
    QVERIFY(WriteAllLines(path, {marked, QStringLiteral("Raj")}).isEmpty());
    QCOMPARE(fieldsOf(ReadBytes(path)), (QStringList{marked, QStringLiteral("Raj")}));

    QVERIFY(WriteAllLines(path, {}).isEmpty());
    QCOMPARE(ReadBytes(path), QByteArray());
}

void LineFilesTest::failedWriteLeavesOldFileAndSaysWhy()
{
    // A folder standing where the file should go cannot be replaced by a file.
    const QString path = m_dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    WriteBytes(path + QStringLiteral("/inside/keep.txt"), "old");
    const QString error = WriteAllLines(path, {QStringLiteral("new")});
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadBytes(path + QStringLiteral("/inside/keep.txt")), QByteArray("old"));

    const QString missingFolder = m_dir.filePath(QStringLiteral("no/such/folder/list.txt"));
    QVERIFY(!WriteAllLines(missingFolder, {QStringLiteral("x")}).isEmpty());
    QVERIFY(!QFileInfo::exists(missingFolder));
}

void LineFilesTest::replacementSyncsItsFolder()
{
    // The new name is only sure to outlast a power cut once the folder holding
    // it is synced, after the rename.
    const QString path = m_dir.filePath(QStringLiteral("synced.txt"));
    WriteBytes(path, "Dee\r\n");
    g_syncWatch = {path, {}};
    QVERIFY(WriteAllLines(path, {QStringLiteral("Raj")}).isEmpty());
    const QStringList seen = g_syncWatch.folderSyncs;
    g_syncWatch = {};
    QCOMPARE(seen, QStringList{"Raj\r\n"});
}

// The new file takes the old one's permissions; a link stays a link, and the
// file it leads to is replaced; the temporary file on the way bears a name no
// one else gives a file, and nothing of it is left after.
void LineFilesTest::replacementKeepsPermissionsAndLinksAndNamesItsOwn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.txt"));
    WriteBytes(path, "Dee\r\n");
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    const QFile::Permissions before = QFile::permissions(path);
    LineWriter writer;
    QVERIFY(writer.OpenForWriting(path));
    writer.WriteLine(QStringLiteral("Raj"));
    const QStringList underWay = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(underWay.size(), 2);
    QVERIFY2(underWay[1].startsWith(QStringLiteral("list.txt.quandrel-unfinished-"))
                 && FileReplacement::IsTemporaryOf(QStringLiteral("list.txt"), underWay[1]),
             qPrintable(underWay[1]));
    QVERIFY(!FileReplacement::IsTemporaryOf(QStringLiteral("quandrel.txt"), underWay[1]));
    QVERIFY(writer.CloseFile());
    QCOMPARE(ReadBytes(path), QByteArray("Raj\r\n"));
    QCOMPARE(QFile::permissions(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});

    const QString link = folder.filePath(QStringLiteral("linked.txt"));
    QVERIFY(QFile::link(path, link));
    QVERIFY(WriteAllLines(link, {QStringLiteral("Lou")}).isEmpty());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(ReadBytes(path), QByteArray("Lou\r\n"));
    for (const char* name : {"list.txt.backup", "list.txt.Ab12Cd", "list.txt.quandrel-unfinished-Ab12C",
                             "list.txt.quandrel-unfinished-Ab12Cd.old", "other.txt.quandrel-unfinished-Ab12Cd"})
        QVERIFY2(!FileReplacement::IsTemporaryOf(QStringLiteral("list.txt"), QLatin1String(name)), name);
}

void LineFilesTest::readingStopsAtABound()
{
    // A line longer than everything read: one name, its first mebibyte; the
    // names behind it are never reached.
    QByteArray bytes(FieldReader::kMaxReadBytes + 1024, 'x');
    bytes += "\r\nDee\r\n";
    const QString path = m_dir.filePath(QStringLiteral("bound.txt"));
    WriteBytes(path, bytes);
    QString error;
    const std::optional<QStringList> fields = ReadFirstFields(path, 20, &error);
    QVERIFY2(fields, qPrintable(error));
    QCOMPARE(fields->size(), 1);
    QCOMPARE(fields->first().size(), FieldReader::kMaxFieldBytes);
}

void LineFilesTest::refusesWhatIsNoList()
{
    // A named pipe is refused at once, not waited on for a writer.
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    QElapsedTimer clock;
    clock.start();
    QString error;
    ReadFailure failure = ReadFailure::None;
    QVERIFY(!ReadFirstFields(pipe, 20, &error, &failure));
    QVERIFY(clock.elapsed() < 1000);
    QCOMPARE(failure, ReadFailure::NotAList);
    QCOMPARE(error, QStringLiteral("It is a named pipe (FIFO), not an ordinary file."));
    // Nor is it replaced by a file.
    QCOMPARE(WriteAllLines(pipe, {QStringLiteral("Dee")}), error);
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());

    // NUL bytes anywhere in what is read make a file no list of names.
    const QString binary = m_dir.filePath(QStringLiteral("binary.txt"));
    WriteBytes(binary, QByteArray("Dee\r\nRaj\0\r\n", 11));
    QVERIFY(!ReadFirstFields(binary, 20, &error, &failure));
    QCOMPARE(failure, ReadFailure::NotAList);
    QCOMPARE(error, QStringLiteral("It holds NUL bytes, so it is not a list of names."));
    // Beyond the names that are read, they are never seen.
    QCOMPARE(ReadFirstFields(binary, 1, &error, &failure), QStringList{"Dee"});
    QCOMPARE(failure, ReadFailure::None);
}

void LineFilesTest::probesFilesAndFolders()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QCOMPARE(FileExists(root + QStringLiteral("/absent.txt")), QString());
    WriteBytes(root + QStringLiteral("/Heats.txt"), "Dee\r\n");
    QCOMPARE(FileExists(root + QStringLiteral("/Heats.txt")), QStringLiteral("Heats.txt"));
    QCOMPARE(FileExists(root), QString()); // a folder is not a file

    // A folder path ending in "/" asks whether the folder holds an ordinary file.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/empty/sub")));
    WriteBytes(root + QStringLiteral("/empty/.hidden"), "x");
    QCOMPARE(FileExists(root + QStringLiteral("/empty/")), QString());
    WriteBytes(root + QStringLiteral("/empty/notes.doc"), "x");
    QCOMPARE(FileExists(root + QStringLiteral("/empty/")), QStringLiteral("notes.doc"));
    QCOMPARE(FileExists(root + QStringLiteral("/missing/")), QString());
}

QTEST_GUILESS_MAIN(LineFilesTest)
#include "test_line_files.moc"
