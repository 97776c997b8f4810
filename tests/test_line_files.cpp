// Reading files field by field, writing them line by line, and probing for files.
#include "files/FieldReader.h"
#include "files/FileProbe.h"
#include "files/LineWriter.h"

#include "support/RosterBytes.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class LineFilesTest : public QObject {
    Q_OBJECT
private slots:
    void readsFields_data();
    void readsFields();
    void readsLegacyAndUnicodeText();
    void readsLongFieldWithoutKeepingItAll();
    void writesLinesWithCrLf();
    void failedWriteLeavesOldFileAndSaysWhy();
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
