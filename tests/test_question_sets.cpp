// Question sets read from files: every format and encoding the Load Questions
// dialog takes, and the refusals, each naming the file and the line or record
// at fault; the shuffled order, the same for the same set.
#include "questions/HtmlEntities.h"
#include "questions/QuestionOrder.h"
#include "questions/QuestionSetReading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <numeric>

#include <sys/stat.h>

namespace {

// Writes the bytes to a file called name inside dir and returns its full path. It stops the whole
// run with qFatal if the file cannot be opened or if fewer bytes are written than given, because a
// short file would make a refusal check test other bytes than its row shows.
QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

// Each slot ending in _data supplies the table of rows that QTest feeds, one by one, to the slot
// of the same name without the suffix.
class QuestionSetsTest : public QObject {
    Q_OBJECT
private slots:
    void formatsAndEncodings_data();
    void formatsAndEncodings();
    void refusalsNameTheFileAndTheLine_data();
    void refusalsNameTheFileAndTheLine();
    void filesThatAreNoSetsAreRefused();
    void orderIsShuffledTheSameForTheSameSet();
    void entitiesDecoded_data();
    void entitiesDecoded();
};

// Each row gives the raw file bytes, how many cards they must yield and the three fields of the
// last card; category stays empty for formats that carry none.
void QuestionSetsTest::formatsAndEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("question"); // of the last card
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("category");

    // The header names its columns in another order and case, yet the fields are still matched to
    // them: the last card's answer is Oslo and its category Places.
    QTest::newRow("CSV, header in another order and case")
        << QByteArray("Category,ANSWER,Question\r\nScience,Au,Gold's symbol?\r\nPlaces,Oslo,Norway's capital?\r\n")
        << 2 << "Norway's capital?" << "Oslo" << "Places";
    // With no header the first column is taken as the question and the second as the answer, so no
    // category is filled.
    QTest::newRow("CSV without header") << QByteArray("What is 6 x 7?,42\nHow many legs has a spider?,Eight")
                                        << 2 << "How many legs has a spider?" << "Eight" << "";
    // A doubled quote inside a quoted field becomes one quote, and the line break inside the
    // quoted answer stays part of it.
    QTest::newRow("CSV, quoted comma, quote and line break")
        << QByteArray("question,answer\n\"Who said \"\"Hello, world\"\"?\",\"A program,\nfirst\"\n")
        << 1 << "Who said \"Hello, world\"?" << "A program,\nfirst" << "";
    QTest::newRow("TSV with header, extra column") << QByteArray("id\tquestion\tanswer\n1\tCapital of Peru?\tLima\n")
                                                   << 1 << "Capital of Peru?" << "Lima" << "";
    QTest::newRow("TSV without header, commas inside") << QByteArray("Name one, two or three?\tOne, two, three\n")
                                                       << 1 << "Name one, two or three?" << "One, two, three" << "";
    // The Q and A markers are matched in either case, and several blank lines still end just one
    // block. A continuation line is joined with a single space after its leading spaces go:
    // "Carbon" and "  dioxide" become "Carbon dioxide".
    QTest::newRow("Q and A blocks, continuation lines")
        << QByteArray("Q: What is the largest\nplanet?\nA: Jupiter\n\n\nq: Which gas do plants take in?\na: Carbon\n  dioxide\n")
        << 2 << "Which gas do plants take in?" << "Carbon dioxide" << "";
    // Entities are decoded in the category as well as the question: "&amp;" becomes "&" and
    // "&#039;" becomes an apostrophe. The second record has no type or incorrect answers and is
    // still taken.
    QTest::newRow("trivia JSON, entities decoded")
        << QByteArray(R"({"response_code":0,"results":[{"category":"Art &amp; Music","type":"multiple",)"
                      R"("question":"Who painted &quot;Guernica&quot;?","correct_answer":"Pablo Picasso",)"
                      R"("incorrect_answers":["Dal&iacute;"]},{"category":"Film","question":"Director of &#039;)"
                      R"(Jaws&#039;?","correct_answer":"Steven Spielberg"}]})")
        << 2 << "Director of 'Jaws'?" << "Steven Spielberg" << "Film";
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBFquestion,answer\nCaf\xC3\xA9 means?,Coffee\n")
                                                  << 1 << QString::fromUtf8("Café means?") << "Coffee" << "";
    QTest::newRow("Windows-1252") << QByteArray("Question;Answer\n\x93Na\xEFve\x94 in French?;na\xEF" "f\n") << 1
                                  << QString::fromUtf8("“Naïve” in French?") << QString::fromUtf8("naïf") << "";
    // The leading empty line, the empty lines between rows and the row "," with both fields blank
    // are all skipped, leaving only A?/B.
    QTest::newRow("blank rows skipped") << QByteArray("\nquestion,answer\n\n,\nA?,B\n\n") << 1 << "A?" << "B" << "";
}

// Reads the bytes straight from memory under a made-up path, so no file is touched. The key must
// equal QuestionSetKey of the very same raw bytes.
void QuestionSetsTest::formatsAndEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(QString, category);
    const QuestionSetReading reading = ReadQuestionBytes(bytes, QStringLiteral("/sets/set.csv"));
    QVERIFY2(reading.read(), qPrintable(reading.refusal));
    QCOMPARE(reading.cards.size(), qsizetype(count));
    QCOMPARE(reading.cards.last(), (QuestionCard{question, answer, category}));
    QCOMPARE(reading.key, QuestionSetKey(bytes));
}

void QuestionSetsTest::refusalsNameTheFileAndTheLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("named"); // what the refusal must say beside the file

    QTest::newRow("empty") << QByteArray() << "holds no questions";
    QTest::newRow("header alone") << QByteArray("question,answer\n") << "holds no questions";
    QTest::newRow("CSV question without answer") << QByteArray("question,answer\nA?,B\nC?,\nD?,E\n")
                                                  << "the question on line 3 has no answer";
    QTest::newRow("CSV answer without question") << QByteArray("A?,B\n,E\n") << "line 2 holds an answer without";
    QTest::newRow("one column") << QByteArray("Only a question?\n") << "the question on line 1 has no answer";
    QTest::newRow("line numbers count quoted line breaks")
        << QByteArray("A?,\"two\nlines\"\nC?,\n") << "the question on line 3 has no answer";
    QTest::newRow("quote never closed") << QByteArray("A?,B\nC?,\"D\n") << "begins on line 2 is never closed";
    QTest::newRow("header without answer column") << QByteArray("question,reply\nA?,B\n")
                                                   << "header on line 1 names no answer column";
    QTest::newRow("Q without A") << QByteArray("Q: One?\nA: 1\n\nQ: Two?\n\nQ: Three?\nA: 3\n")
                                 << "the question on line 4 has no answer";
    QTest::newRow("A without Q") << QByteArray("Q: One?\nA: 1\n\nA: 2\n") << "line 4 holds an answer without";
    QTest::newRow("stray line") << QByteArray("Q: One?\nA: 1\n\nthen this\n") << "line 4 is neither a question";
    // The explicit length 27 keeps the embedded NUL and the bytes after it, which the char-pointer
    // constructor alone would cut off. The count is 16 for the header, plus 5 for "A?,B\n", plus 6
    // for the third line.
    QTest::newRow("NUL byte") << QByteArray("question,answer\nA?,B\nC\0?,D\n", 27) << "line 3 holds a NUL byte";
    // The colon between "correct_answer" and "B" is missing on the third line.
    QTest::newRow("damaged JSON") << QByteArray("{\"results\": [\n{\"question\": \"A?\",\n\"correct_answer\" \"B\"}]}")
                                  << "its JSON is damaged on line 3";
    QTest::newRow("JSON without results") << QByteArray("{\"questions\": []}") << "no \"results\" list";
    // Records are counted from 1, so the second record, which lacks correct_answer, is record 2.
    QTest::newRow("JSON record without answer")
        << QByteArray(R"({"results":[{"question":"A?","correct_answer":"B"},{"question":"C?"}]})")
        << "the question of record 2 of the results has no answer";
    QTest::newRow("JSON record without question") << QByteArray(R"({"results":[{"correct_answer":"B"}]})")
                                                   << "record 1 of the results has no question";
}

// Unlike formatsAndEncodings, this writes a real file whose name contains a space. The refusal
// must quote the full path in double quotes and name the fault, and no cards may be left over.
void QuestionSetsTest::refusalsNameTheFileAndTheLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, named);
    QTemporaryDir dir;
    const QString path = written(dir, QStringLiteral("Week 12.csv"), bytes);
    const QuestionSetReading reading = ReadQuestionFile(path);
    QVERIFY(!reading.read());
    QVERIFY(reading.cards.isEmpty());
    QVERIFY2(reading.refusal.contains(u'"' + path + u'"'), qPrintable(reading.refusal));
    QVERIFY2(reading.refusal.contains(named), qPrintable(reading.refusal));
}

void QuestionSetsTest::filesThatAreNoSetsAreRefused()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder.csv"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(ReadQuestionFile(folder).refusal.contains(QStringLiteral("It is a folder")));

    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    // The 0600 mode gives the pipe read and write for the owner only; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QuestionSetReading piped = ReadQuestionFile(fifo); // returns without waiting for a writer
    QVERIFY(!piped.read());
    QVERIFY(piped.refusal.contains(fifo));

    // /dev/zero never ends, so a reader that waited for end of file would never return. Its
    // refusal must name the path.
    QVERIFY(ReadQuestionFile(QStringLiteral("/dev/zero")).refusal.contains(QStringLiteral("/dev/zero")));
    QVERIFY(ReadQuestionFile(dir.filePath(QStringLiteral("none.csv"))).refusal.contains(QStringLiteral("no such file")));

    // Just over 50 MB: refused without a question being read.
    const QString large = dir.filePath(QStringLiteral("large.csv"));
    {
        QFile file(large);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("A?,B\n"));
        // Resizing pads the file with zero bytes to one past kMaxQuestionSetBytes, so the refusal
        // has to come from the size alone, without the test writing that much data itself.
        QVERIFY(file.resize(kMaxQuestionSetBytes + 1));
    }
    const QuestionSetReading tooLarge = ReadQuestionFile(large);
    QVERIFY(tooLarge.refusal.contains(QStringLiteral("larger than 50 MB")));
    QVERIFY(tooLarge.refusal.contains(large));
}

// The same key and count must give the same order twice. That order must be a permutation of 0 to
// 99, not the unshuffled order, and different from the order another set's key gives.
void QuestionSetsTest::orderIsShuffledTheSameForTheSameSet()
{
    const QString key = QuestionSetKey("question,answer\nA?,B\n");
    const QList<int> order = ShuffledOrder(key, 100);
    QCOMPARE(ShuffledOrder(key, 100), order);
    QList<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // QList<int>(100) starts as 100 zeros; std::iota then fills it with 0 to 99 for comparison
    // with the sorted order.
    QList<int> every(100);
    std::iota(every.begin(), every.end(), 0);
    QCOMPARE(sorted, every);
    QVERIFY(order != every);
    QVERIFY(ShuffledOrder(QuestionSetKey("another set"), 100) != order);
}

void QuestionSetsTest::entitiesDecoded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    // Both "&#039;" and "&#39;" must give an apostrophe, so leading zeros in decimal references
    // are accepted.
    QTest::newRow("markup") << "&lt;b&gt; &amp; &quot;x&quot; &#039;y&#39; &apos;" << "<b> & \"x\" 'y' '";
    QTest::newRow("accents") << "P&eacute;rez, Mu&ntilde;oz, &Uuml;ber, &ccedil;a" << QString::fromUtf8("Pérez, Muñoz, Über, ça");
    QTest::newRow("numbers") << "&#x263A; &#8364; &pi;" << QString::fromUtf8("☺ € π");
    // "&T;" and "&bogus;" name no known entity, "&#0;" is the NUL code and "&#xD800;" a lone
    // UTF-16 surrogate, and a bare "&" starts no reference; each must come back unchanged.
    QTest::newRow("left as written") << "AT&T; &bogus; &#0; &#xD800; & alone" << "AT&T; &bogus; &#0; &#xD800; & alone";
}

void QuestionSetsTest::entitiesDecoded()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(DecodeHtmlEntities(text), decoded);
}

// QTEST_GUILESS_MAIN builds the test's main with a QCoreApplication, since none of these tests
// need widgets.
QTEST_GUILESS_MAIN(QuestionSetsTest)
#include "test_question_sets.moc"
