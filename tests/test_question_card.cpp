// The question card on the real window: its menu items and key, a set loaded
// through Qt's file dialog, the card's window followed by its accessible names
// through Correct, Wrong, Bank, Skip Question, Undo and Redo, a bad file
// refused with its line, the next run showing the same card, and the room
// option on the audience display.
#include "audience/AudienceDisplay.h"
#include "audience/AudienceSwitch.h"
#include "card/QuestionCardSwitch.h"
#include "card/QuestionCardWindow.h"
#include "support/FileDialogDriver.h"
#include "support/ScriptedRound.h"
#include "support/ShowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QByteArray kWeek = "Question,Answer,Category\n"
                         "What is the capital of Peru?,Lima,Places\n"
                         "How many legs has a spider?,Eight,Nature\n"
                         "Which planet is the largest?,Jupiter,Science\n"
                         "Who wrote Emma?,Jane Austen,Books\n"
                         "What is 6 times 7?,42,Numbers\n";

// Returns the first label under the window with that accessible name, or nullptr; read()
// dereferences the result unchecked, so every name it uses must be on the card.
QLabel* named(QWidget* window, const QString& accessibleName)
{
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->accessibleName() == accessibleName)
            return label;
    return nullptr;
}

struct CardOnScreen {
    QString question;
    QString answer;
    QString left;
};

// The three labels are read together so each check compares one consistent moment of the card.
CardOnScreen read(QuestionCardWindow* card)
{
    return {named(card, "question text")->text(), named(card, "question answer")->text(),
            named(card, "questions left")->text()};
}

// Loads the file through Saved > Load Questions..., as the quiz master does.
void loadThroughDialog(ShowFixture& show, const QString& path)
{
    QAction* load = show.window().findChild<QAction*>(QStringLiteral("loadquestions"));
    // The handler picks the path and accepts as the Open button does; the returned flag is checked
    // after the trigger to prove a dialog actually came up and was answered.
    const std::shared_ptr<bool> seen = AnswerNextFileDialog([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // as the Open button does
    });
    load->trigger();
    QVERIFY(*seen);
}

// Separators become "--" so positions in the list match positions in the menu, which the
// index-based checks below rely on.
QStringList captions(QMenu* menu)
{
    QStringList shown;
    for (QAction* action : menu->actions())
        shown.append(action->isSeparator() ? QStringLiteral("--") : action->text());
    return shown;
}

} // namespace

class QuestionCardTest : public QObject {
    Q_OBJECT
private slots:
    void itemsStandInTheirMenus();
    void cardFollowsTheRoundOnScreen();
    void badFileIsRefusedWithItsLine();
    void nextRunShowsTheSameCard();
    void roomSeesTheQuestionOnTheAudienceDisplay();
};

void QuestionCardTest::itemsStandInTheirMenus()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    QCOMPARE(captions(show.ui().saved).last(), QStringLiteral("Load Questions..."));
    // From the fourth item on, the Saved menu must be exactly these two, so Load Questions sits
    // last and straight after Export Evening.
    QCOMPARE(captions(show.ui().saved).mid(3), (QStringList{"Export Evening...", "Load Questions..."}));
    QCOMPARE(captions(show.ui().round).mid(0, 3), (QStringList{"Undo", "Redo", "Skip Question"}));
    QAction* item = show.window().questionCard().cardItem();
    QCOMPARE(item->text(), QStringLiteral("Question Card"));
    QVERIFY(item->isCheckable());
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QVERIFY(captions(show.ui().statistics).contains(QStringLiteral("Question Card")));
    QCOMPARE(captions(show.ui().statistics).last(), QStringLiteral("Audience Display"));

    // Ctrl+K from the player box (where a text box would cut to the line's end).
    show.ui().Text1->setFocus();
    QTest::keyClick(show.ui().Text1, Qt::Key_K, Qt::ControlModifier);
    QuestionCardWindow* card = show.window().questionCard().window();
    QVERIFY(card);
    // The window may appear only after events run, hence the retrying check.
    QTRY_VERIFY(card->isVisible());
    QCOMPARE(card->windowTitle(), QStringLiteral("Question Card"));
    QVERIFY(item->isChecked());
    // With no set loaded the card shows no question and its set label points to Load Questions.
    QVERIFY(read(card).question.isEmpty());
    QVERIFY(named(card, "question set")->text().contains(QStringLiteral("Load Questions")));
    card->close();
    // Closing the card's window must uncheck the menu item, keeping the two in step.
    QTRY_VERIFY(!item->isChecked());
    QVERIFY(!show.window().questionCard().skipItem()->isEnabled());
}

// Walks one round step by step; the place is the index in the deck's order of the card now shown.
void QuestionCardTest::cardFollowsTheRoundOnScreen()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    const QString week = QDir(show.folder()).filePath(QStringLiteral("week.csv"));
    WriteBytes(week, kWeek);
    loadThroughDialog(show, week);
    show.window().questionCard().cardItem()->trigger();
    QuestionCardWindow* card = show.window().questionCard().window();
    QVERIFY(card);
    const QuestionDeck& deck = show.theShow().questions().deck();
    // Compares the screen with the deck at a place; the answer label only has to contain the
    // answer, and the count is 5 minus the place, e.g. place 2 gives "3 left".
    const auto expect = [&](int place, const char* where) {
        const QuestionShown shown = deck.shownAt(place);
        const CardOnScreen now = read(card);
        QVERIFY2(now.question == shown.question, where);
        QVERIFY2(now.answer.contains(shown.answer), where);
        QVERIFY2(now.left == QStringLiteral("%1 left").arg(5 - place), qPrintable(now.left));
    };
    expect(0, "loaded");
    QVERIFY(kWeek.contains(read(card).question.toUtf8()));
    QVERIFY(PlayRoundStep(show, QStringLiteral("start")));
    // Starting a round shows the first card without using it up.
    expect(0, "round started");
    QVERIFY(PlayRoundStep(show, QStringLiteral("correct")));
    expect(1, "correct");
    QVERIFY(PlayRoundStep(show, QStringLiteral("wrong")));
    expect(2, "wrong");
    QVERIFY(PlayRoundStep(show, QStringLiteral("bank")));
    // Bank keeps the card in place.
    expect(2, "bank");
    show.ui().undo->trigger();
    expect(2, "undo bank");
    show.ui().undo->trigger();
    // Undoing the Wrong brings its card back: place 2 returns to 1.
    expect(1, "undo wrong");
    show.ui().redo->trigger();
    expect(2, "redo wrong");
    show.window().questionCard().skipItem()->trigger();
    expect(3, "skip");
    show.ui().undo->trigger(); // the Wrong again: the card thrown out since stays out
    expect(3, "undo after skip");
    QVERIFY(PlayRoundStep(show, QStringLiteral("correct")));
    expect(4, "correct");
    QVERIFY(PlayRoundStep(show, QStringLiteral("correct")));
    // The fifth question is used up by this Correct: the card then shows a has-been-asked text
    // instead of a question, none left, and Skip is disabled.
    QVERIFY(read(card).question.contains(QStringLiteral("has been asked")));
    QCOMPARE(read(card).left, QStringLiteral("0 left"));
    QVERIFY(!show.window().questionCard().skipItem()->isEnabled());

    // Reset Asked Questions starts the set again.
    card->resetButton()->click();
    // The reset button puts the place back to 0 with the same set.
    expect(0, "reset");
}

void QuestionCardTest::badFileIsRefusedWithItsLine()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    const QString bad = QDir(show.folder()).filePath(QStringLiteral("bad.csv"));
    WriteBytes(bad, "question,answer\nA?,B\nC?,D\nE?\n");
    loadThroughDialog(show, bad);
    const QStringList said = show.messages().messageTexts();
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(bad) && said.first().contains(QStringLiteral("line 4")), qPrintable(said.first()));
    // Nothing was loaded before, so the refusal leaves no set in use.
    QVERIFY(!show.theShow().progress().card.inUse());
}

void QuestionCardTest::nextRunShowsTheSameCard()
{
    QString shownThen;
    QString memory;
    QTemporaryDir kept;
    {
        ShowFixture show(CrLfLines({"Dee", "Raj"}));
        show.show();
        const QString week = QDir(show.folder()).filePath(QStringLiteral("week.csv"));
        WriteBytes(week, kWeek);
        loadThroughDialog(show, week);
        QVERIFY(PlayRoundStep(show, QStringLiteral("start")));
        QVERIFY(PlayRoundStep(show, QStringLiteral("correct wrong")));
        QVERIFY(PlayRoundStep(show, QStringLiteral("stop")));
        // Lets queued work run before the card is read and the data folder is copied.
        QCoreApplication::processEvents();
        shownThen = show.theShow().progress().card.question;
        // The data folder as the program leaves it, for the next run.
        memory = kept.filePath(QStringLiteral("question-memory"));
        QDir().mkpath(memory);
        // The files are copied out because the first fixture's folder goes away with it; the next
        // fixture's setup puts them back beside its roster file.
        const QDir from(QDir(show.folder()).filePath(QStringLiteral("data/question-memory")));
        for (const QString& name : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), QDir(memory).filePath(name)));
    }
    ShowFixture next([&](const QString& rosterPath) {
        WriteBytes(rosterPath, CrLfLines({"Dee", "Raj"}));
        const QString to = QFileInfo(rosterPath).absolutePath() + QStringLiteral("/question-memory");
        QDir().mkpath(to);
        for (const QString& name : QDir(memory).entryList(QDir::Files))
            QFile::copy(QDir(memory).filePath(name), QDir(to).filePath(name));
    });
    next.show();
    next.window().questionCard().cardItem()->trigger();
    QuestionCardWindow* card = next.window().questionCard().window();
    QCOMPARE(read(card).question, shownThen);
    // Correct and Wrong used two of five cards, so the next run opens at place 2 with three left.
    QCOMPARE(read(card).left, QStringLiteral("3 left"));
}

void QuestionCardTest::roomSeesTheQuestionOnTheAudienceDisplay()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    const QString week = QDir(show.folder()).filePath(QStringLiteral("week.csv"));
    WriteBytes(week, kWeek);
    loadThroughDialog(show, week);
    show.window().questionCard().cardItem()->trigger();
    QuestionCardWindow* card = show.window().questionCard().window();
    // The room option starts off.
    QVERIFY(!card->roomBox()->isChecked());
    show.ui().audiencedisplay->trigger();
    QWidget* display = show.window().audience().display();
    QVERIFY(display);
    QVERIFY(PlayRoundStep(show, QStringLiteral("start")));
    auto* question = display->findChild<QLabel*>(QStringLiteral("audiencequestion"));
    // Until the option is on, the display has no question label or does not show one.
    QVERIFY(!question || !question->isVisible());

    card->roomBox()->click();
    QVERIFY(show.theShow().progress().cardToRoom);
    question = display->findChild<QLabel*>(QStringLiteral("audiencequestion"));
    QVERIFY(question);
    QTRY_VERIFY(question->isVisible());
    QCOMPARE(question->text(), read(card).question);
    const QString answer = show.theShow().progress().card.answer;
    // No label on the display may hold the answer; a failure names the label by its object name.
    for (QLabel* label : display->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(answer), qPrintable(label->objectName()));
    QVERIFY(PlayRoundStep(show, QStringLiteral("correct")));
    // The display follows the card to its next question after a Correct.
    QTRY_COMPARE(question->text(), read(card).question);

    card->roomBox()->click();
    // Turning the option off again hides the question.
    QTRY_VERIFY(!question->isVisible());
}

QTEST_MAIN(QuestionCardTest)
#include "test_question_card.moc"
