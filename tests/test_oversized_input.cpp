// Oversized and unusual input: huge roster files are read only as far as the
// first 20 names, quickly and without holding the file in memory; long and
// unusual names typed into a prompt come through whole.
#include "dialogs/LoadForm.h"
#include "listfiles/LoadPlayerList.h"
#include "state/RosterProcedures.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"
#include "support/ShowFixture.h"
#include "support/UnderSanitizer.h"
#include "files/FieldReader.h"
#include "controls/TextPanel.h"
#include "dialogs/WidgetMessages.h"

#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

namespace {

// 200 MiB, that is 209,715,200 bytes; writeHugeFile writes whole blocks until at least this many
// bytes are in the file.
constexpr qint64 kHugeBytes = 200LL * 1024 * 1024;

// ru_maxrss is the process's peak resident size so far, counted in kilobytes on Linux. Because it
// is a peak, a difference of two readings shows only how far the high-water mark rose in between,
// never memory that grew and shrank below an earlier peak.
long peakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// QVERIFY and QCOMPARE in a void helper return from the helper only, not from the test, so each
// caller checks QTest::currentTestFailed() afterwards.
void writeHugeFile(const QString& path, const QByteArray& unit)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QByteArray block;
    // Repeats unit until the block holds at least 4 MiB: 1024 copies of a 4096-byte unit, or
    // 262,144 copies of the 16-byte line, both exactly 4,194,304 bytes.
    while (block.size() < 4 * 1024 * 1024)
        block += unit;
    // With a 4 MiB block this is 50 writes, exactly kHugeBytes; each write must take the whole
    // block.
    for (qint64 written = 0; written < kHugeBytes; written += block.size())
        QCOMPARE(file.write(block), block.size());
}

} // namespace

class OversizedInputTest : public QObject {
    Q_OBJECT
private slots:
    void hugeRosterFileAtStartUp_data();
    void hugeRosterFileAtStartUp();
    void hugeListThroughLoad_data();
    void hugeListThroughLoad();
    void unusualNamesComeThroughThePrompt_data();
    void unusualNamesComeThroughThePrompt();
};

void OversizedInputTest::hugeRosterFileAtStartUp_data()
{
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("firstNameLength");
    // 200 MiB with no line break at all: one player, whose name is cut at the reader's field
    // limit.
    QTest::newRow("one line") << QByteArray(4096, 'x') << 1 << int(FieldReader::kMaxFieldBytes);
    // Sixteen bytes per line: a 14-character name plus CR LF. Over 13 million lines, yet only the
    // first 20 become players.
    QTest::newRow("millions of lines") << QByteArray("Player 1234567\r\n") << 20 << 14;
}

void OversizedInputTest::hugeRosterFileAtStartUp()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, players);
    QFETCH(int, firstNameLength);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/quandrel.txt"));
    writeHugeFile(path, unit);
    if (QTest::currentTestFailed())
        return;

    // Taken after the file is written, so the 4 MiB block already counts in the baseline peak.
    const long peakBefore = peakKilobytes();
    QElapsedTimer clock;
    clock.start();
    ScriptedMessages messages;
    Show show(messages, path);
    QuandrelWindow window(show);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Polls until the roster panel is shown; the time up to here is what the limit below checks.
    QTRY_VERIFY(!window.controls().picresult->isHidden());
    QCoreApplication::processEvents();
    const qint64 elapsed = clock.elapsed();
    const long grown = peakKilobytes() - peakBefore;

    QCOMPARE(window.showState().playerCount, qint16(players));
    // Index 1 holds the first player's name.
    QCOMPARE(window.showState().playerName[1].size(), firstNameLength);
    // No message box was shown or asked for while the file was read.
    QVERIFY(messages.events().isEmpty());
    std::printf("RELIABILITY huge-file=%s up-in-ms=%lld memory-growth-kb=%ld\n",
                QTest::currentDataTag(), elapsed, grown);
    // Sanitizers keep freed memory aside and slow every byte down: the figures
    // are only meaningful in an ordinary build.
    if (!UnderSanitizer()) {
        // 100 * 1024 kilobytes is 100 MiB, half the file's size.
        QVERIFY2(grown < 100 * 1024, "the file must not be held in memory");
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("up after %1 ms").arg(elapsed)));
    }
}

void OversizedInputTest::hugeListThroughLoad_data()
{
    // Same rows as the start-up test: one endless line and millions of short lines.
    hugeRosterFileAtStartUp_data();
}

void OversizedInputTest::hugeListThroughLoad()
{
    QFETCH(QByteArray, unit);
    QFETCH(int, players);
    QFETCH(int, firstNameLength);

    QTemporaryDir folder;
    writeHugeFile(folder.filePath(QStringLiteral("Huge.txt")), unit);
    if (QTest::currentTestFailed())
        return;
    // The fixture starts with a one-name roster, so the counts checked below can only come from
    // the huge file.
    ShowFixture show(CrLfLines({"Dee"}));
    const long peakBefore = peakKilobytes();
    QElapsedTimer clock;
    clock.start();
    // Opens the load form; the steps that follow point it at the folder, select Huge.txt, the
    // folder's only file, and press load before LoadRoster reads the chosen list.
    LoadPlayerList(show.ctx());
    LoadForm* dialog = show.window().lists().loadForm();
    QVERIFY(dialog);
    dialog->controls().Dir1->setPath(folder.path());
    dialog->controls().File1->item(0)->setSelected(true);
    dialog->controls().cmdload->click();
    LoadRoster(show.ctx());
    const qint64 elapsed = clock.elapsed();
    const long grown = peakKilobytes() - peakBefore;

    QVERIFY(show.messages().events().isEmpty());
    QCOMPARE(show.state().playerCount, qint16(players));
    QCOMPARE(show.state().playerName[1].size(), firstNameLength);
    std::printf("RELIABILITY huge-load=%s in-ms=%lld memory-growth-kb=%ld\n", QTest::currentDataTag(),
                elapsed, grown);
    if (!UnderSanitizer()) {
        QVERIFY2(grown < 100 * 1024, "the file must not be held in memory");
        QVERIFY2(elapsed < 1000, qPrintable(QStringLiteral("loaded after %1 ms").arg(elapsed)));
    }
}

void OversizedInputTest::unusualNamesComeThroughThePrompt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("100,000 characters") << QString(100000, QChar(u'n'));
    // The escape is split before "End" because a \x escape takes every hex digit that follows, and
    // E is one.
    QTest::newRow("control characters") << QStringLiteral("Tab\tBell\aEsc\x1b" "End");
    QTest::newRow("right to left") << QStringLiteral("שלום Dee مرحبا");
    QTest::newRow("emoji") << QStringLiteral("Zoë 😀👩‍👩‍👧");
}

void OversizedInputTest::unusualNamesComeThroughThePrompt()
{
    QFETCH(QString, name);
    // The real prompt, answered as a user would: the text put in and OK pressed.
    QTimer::singleShot(0, [name] {
        auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(prompt);
        auto* entry = prompt->findChild<QLineEdit*>();
        QVERIFY(entry);
        entry->setText(name);
        prompt->accept();
    });
    WidgetMessages messages;
    const QString typed = messages.AskText(QStringLiteral("Enter New Name"), QStringLiteral("Add Players"));
    QCOMPARE(typed, name);

    // Stored and read back unchanged.
    ShowFixture show(CrLfLines({"Dee"}));
    QVERIFY(show.ctx().store.save({typed, QStringLiteral("Raj")}));
    // The roster file holds each name in UTF-8, each followed by CR LF.
    QCOMPARE(show.rosterBytes(), typed.toUtf8() + "\r\nRaj\r\n");
    LoadRoster(show.ctx());
    QCOMPARE(show.names(), (QStringList{typed, QStringLiteral("Raj")}));
}

QTEST_MAIN(OversizedInputTest)
#include "test_oversized_input.moc"
