// The question card as the show keeps it, without a window: Correct and Wrong
// use the card up, Bank does not, Skip throws it out, Undo and Redo put it back
// and forth; a round's end leaves it unused; a set runs out plainly; what was
// asked is remembered across runs, keyed by the set's content; the journal
// keeps the card; and the room sees the question, never the answer.
#include "feed/AudienceScene.h"
#include "feed/SceneJson.h"
#include "feed/ShowFeed.h"
#include "journal/JournalEntry.h"
#include "journal/JournalFormat.h"
#include "journal/ResumeShow.h"
#include "round/Answers.h"
#include "round/RoundEnd.h"
#include "round/RoundStart.h"
#include "show/Show.h"
#include "state/StartupHandlers.h"
#include "support/RosterBytes.h"
#include "support/ScriptedMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray setOf(int count, const QByteArray& tag = "Q")
{
    QByteArray bytes = "question,answer,category\n";
    for (int i = 1; i <= count; ++i)
        bytes += tag + QByteArray::number(i) + "?," + "answer " + QByteArray::number(i) + ",cat\n";
    return bytes;
}

// One run of the program's show over a data folder that outlives it.
struct CardRun {
    ScriptedMessages messages;
    std::unique_ptr<Show> show;
    QList<ShowSnapshot> published;

    explicit CardRun(const QString& rosterPath)
    {
        show = std::make_unique<Show>(messages, rosterPath);
        QObject::connect(&show->feed(), &ShowFeed::changed,
                         [this](const ShowSnapshot& shot, quint64, const BoardChanges&) { published.append(shot); });
        show->run(OnWindowLoad);
        show->run(OnWindowActivate);
    }
    // Lets the place reached be remembered, as it is once the event is over.
    ~CardRun() { QCoreApplication::processEvents(); }

    const QuestionShown& card() const { return show->progress().card; }
    // The question at a place of the set's order.
    QString questionAt(int place) const { return show->questions().deck().shownAt(place).question; }

    void press(QChar key)
    {
        switch (key.unicode()) {
        case u'C': show->judge(AnswerCorrect, QStringLiteral("Correct")); break;
        case u'W': show->judge(AnswerWrong, QStringLiteral("Wrong")); break;
        case u'B': show->judge(BankMoney, QStringLiteral("Bank")); break;
        case u'S': show->skipQuestion(); break;
        case u'U': show->undo(); break;
        case u'R': show->redo(); break;
        case u'E': show->run(StopRound); break;
        case u'N': show->typed(Box::time, QStringLiteral("180")); show->run(StartRound); break;
        }
    }
};

class CardFolder {
public:
    CardFolder() { QDir().mkpath(m_dir.filePath(QStringLiteral("data"))); WriteBytes(rosterPath(), CrLfLines({"Dee", "Raj", "Lou"})); }
    QString rosterPath() const { return m_dir.filePath(QStringLiteral("data/quandrel.txt")); }
    QString file(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        WriteBytes(path, bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

class QuestionDeckTest : public QObject {
    Q_OBJECT
private slots:
    void cardFollowsTheRound_data();
    void cardFollowsTheRound();
    void setRunsOutPlainly();
    void neverTwiceAcrossRuns();
    void refusedFileLeavesTheSetInUse();
    void journalKeepsTheCard();
    void roomSeesTheQuestionNeverTheAnswer();
};

void QuestionDeckTest::cardFollowsTheRound_data()
{
    QTest::addColumn<QString>("presses"); // C W B S U R, E ends the round, N starts another
    QTest::addColumn<QList<int>>("places");
    QTest::newRow("correct and wrong use up, bank does not") << "CWBC" << QList<int>{1, 2, 2, 3};
    QTest::newRow("skip throws out") << "SSC" << QList<int>{1, 2, 3};
    QTest::newRow("undo and redo back and forth") << "CWUURR" << QList<int>{1, 2, 1, 0, 1, 2};
    QTest::newRow("undo of a bank leaves the card") << "CBUU" << QList<int>{1, 1, 1, 0};
    QTest::newRow("a card thrown out after the step stays out") << "CSU" << QList<int>{1, 2, 2};
    QTest::newRow("round end leaves the question unused") << "CENC" << QList<int>{1, 1, 1, 2};
    QTest::newRow("no judgement uses a card between rounds") << "CECWB" << QList<int>{1, 1, 1, 1, 1};
}

void QuestionDeckTest::cardFollowsTheRound()
{
    QFETCH(QString, presses);
    QFETCH(QList<int>, places);
    CardFolder folder;
    CardRun run(folder.rosterPath());
    QVERIFY(run.show->loadQuestions(folder.file(QStringLiteral("week.csv"), setOf(8))));
    QCOMPARE(run.card().place, 0);
    QCOMPARE(run.card().left(), 8);
    run.press(u'N');
    QCOMPARE(run.card().question, run.questionAt(0));
    for (qsizetype i = 0; i < presses.size(); ++i) {
        run.press(presses[i]);
        const QByteArray where = "after " + presses.left(i + 1).toLatin1();
        QVERIFY2(run.card().place == places[i], where + ": place " + QByteArray::number(run.card().place));
        QCOMPARE(run.card().question, run.questionAt(places[i]));
        QCOMPARE(run.card().answer, run.questionAt(places[i]).replace(u'Q', QStringLiteral("answer ")).chopped(1));
        QCOMPARE(run.card().left(), 8 - places[i]);
        // Every view sees the card the show holds.
        QCOMPARE(run.published.last().card, run.card());
    }
}

void QuestionDeckTest::setRunsOutPlainly()
{
    CardFolder folder;
    CardRun run(folder.rosterPath());
    QVERIFY(run.show->loadQuestions(folder.file(QStringLiteral("two.csv"), setOf(2))));
    run.press(u'N');
    run.press(u'C');
    run.press(u'W');
    QVERIFY(run.card().exhausted());
    QCOMPARE(run.card().left(), 0);
    QVERIFY(run.card().question.isEmpty());
    run.press(u'C');
    run.press(u'S');
    QCOMPARE(run.card().place, 2);
    run.press(u'U');
    QCOMPARE(run.card().place, 2); // the last Correct used nothing up
    run.press(u'U');
    QCOMPARE(run.card().place, 1);
}

void QuestionDeckTest::neverTwiceAcrossRuns()
{
    CardFolder folder;
    const QString week = folder.file(QStringLiteral("week.csv"), setOf(10));
    QString asked;
    {
        CardRun first(folder.rosterPath());
        QVERIFY(first.show->loadQuestions(week));
        first.press(u'N');
        first.press(u'C');
        first.press(u'W');
        first.press(u'S');
        asked = first.card().question;
    }
    {
        // The next evening takes the set up again by itself, where it stopped.
        CardRun second(folder.rosterPath());
        QCOMPARE(second.card().setName, QStringLiteral("week.csv"));
        QCOMPARE(second.card().place, 3);
        QCOMPARE(second.card().question, asked);
        QFile::remove(week); // a copy is kept: the set no longer needs its file
    }
    {
        CardRun third(folder.rosterPath());
        QCOMPARE(third.card().place, 3);
        // The same questions from elsewhere are the same set; others are a new one.
        QVERIFY(third.show->loadQuestions(folder.file(QStringLiteral("copy.csv"), setOf(10))));
        QCOMPARE(third.card().place, 3);
        QVERIFY(third.show->loadQuestions(folder.file(QStringLiteral("other.csv"), setOf(10, "R"))));
        QCOMPARE(third.card().place, 0);
        QVERIFY(third.show->loadQuestions(folder.file(QStringLiteral("again.csv"), setOf(10))));
        QCOMPARE(third.card().place, 3);
        third.show->resetAskedQuestions();
        QCOMPARE(third.card().place, 0);
        QCOMPARE(third.card().left(), 10);
    }
    CardRun fourth(folder.rosterPath());
    QCOMPARE(fourth.card().place, 0);
    QCOMPARE(fourth.card().setName, QStringLiteral("again.csv"));
}

void QuestionDeckTest::refusedFileLeavesTheSetInUse()
{
    CardFolder folder;
    CardRun run(folder.rosterPath());
    QVERIFY(run.show->loadQuestions(folder.file(QStringLiteral("good.csv"), setOf(5))));
    run.press(u'N');
    run.press(u'C');
    const QuestionShown before = run.card();
    const QString bad = folder.file(QStringLiteral("bad.csv"), "question,answer\nA?,B\nC?,\n");
    run.press(u'E');
    run.messages.clear();
    QVERIFY(!run.show->loadQuestions(bad));
    QCOMPARE(run.messages.messageTexts().size(), 1);
    const QString said = run.messages.messageTexts().first();
    QVERIFY2(said.contains(bad) && said.contains(QStringLiteral("line 3")), qPrintable(said));
    QVERIFY(said.contains(QStringLiteral("The questions in use stay as they were.")));
    QCOMPARE(run.card(), before);

    // Not while a round runs: its Undo steps hold cards of the set in use.
    run.press(u'N');
    run.messages.clear();
    QVERIFY(!run.show->loadQuestions(folder.file(QStringLiteral("other.csv"), setOf(3, "R"))));
    QVERIFY(run.messages.messageTexts().first().contains(QStringLiteral("while a round runs")));
    QCOMPARE(run.card(), before);
}

void QuestionDeckTest::journalKeepsTheCard()
{
    CardFolder folder;
    JournalEntry kept;
    {
        CardRun run(folder.rosterPath());
        QVERIFY(run.show->loadQuestions(folder.file(QStringLiteral("week.csv"), setOf(6))));
        run.press(u'N');
        run.press(u'C');
        run.press(u'C');
        run.show->setCardToRoom(true);
        kept = TakeJournalEntry(run.show->context(), run.show->evening());
        // Killed before the place reached was remembered.
        QFile::remove(QDir(QFileInfo(folder.rosterPath()).absolutePath())
                          .filePath(QStringLiteral("question-memory/asked-") + run.card().setKey + QStringLiteral(".txt")));
        run.show.reset();
    }
    const JournalReading reading = DecodeJournal(EncodeJournal(kept, 4));
    QVERIFY(reading.read());
    QCOMPARE(reading.entry.progress.card, kept.progress.card);
    QVERIFY(reading.entry.progress.cardToRoom);

    CardRun resumed(folder.rosterPath());
    QCOMPARE(resumed.card().place, 0); // the memory alone did not see the kill
    ResumeShow(resumed.show->context(), reading.entry, resumed.show->evening());
    QCOMPARE(resumed.card(), kept.progress.card);
    QCOMPARE(resumed.card().place, 2);

    // A journal of the first release holds no card: the set in use stays as it is.
    JournalEntry older = reading.entry;
    older.progress.card = QuestionShown();
    resumed.press(u'C');
    const QuestionShown now = resumed.card();
    ResumeShow(resumed.show->context(), older, resumed.show->evening());
    QCOMPARE(resumed.card(), now);

    // A journal of this version, stored: a round with the card at its third question.
    QFile stored(QFINDTESTDATA("data/journal-3-with-a-card.journal"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    const JournalReading storedReading = DecodeJournal(stored.readAll());
    QVERIFY(storedReading.read());
    const QuestionShown& card = storedReading.entry.progress.card;
    QCOMPARE(card.setName, QStringLiteral("week.csv"));
    QCOMPARE(card.place, 2);
    QCOMPARE(card.total, 6);
    QCOMPARE(card.left(), 4);
    QVERIFY(card.question.startsWith(u'Q'));
    QCOMPARE(storedReading.entry.progress.phase, ShowPhase::Running);
}

void QuestionDeckTest::roomSeesTheQuestionNeverTheAnswer()
{
    CardFolder folder;
    CardRun run(folder.rosterPath());
    QVERIFY(run.show->loadQuestions(folder.file(QStringLiteral("week.csv"), setOf(4))));
    const auto scene = [&run] { return SceneOf(run.show->snapshot()); };
    const auto json = [&run] { return QString::fromUtf8(SceneJson(run.show->snapshot(), 1)); };
    run.press(u'N');
    QVERIFY(scene().question.isEmpty()); // off by default
    run.show->setCardToRoom(true);
    QCOMPARE(scene().question, run.card().question);
    QVERIFY(json().contains(QStringLiteral("\"question\":\"%1\"").arg(run.card().question)));
    QVERIFY(!json().contains(run.card().answer));
    run.press(u'C');
    QCOMPARE(scene().question, run.card().question);
    run.press(u'E');
    QVERIFY(scene().question.isEmpty()); // between rounds the next question stays hidden
    run.show->setCardToRoom(false);
    run.press(u'N');
    QVERIFY(scene().question.isEmpty());
}

QTEST_GUILESS_MAIN(QuestionDeckTest)
#include "test_question_deck.moc"
