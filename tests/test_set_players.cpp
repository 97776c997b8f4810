// Set Players: the count and its outcomes, the name prompts, and the working
// roster file rewritten as the names are typed.
#include "roster/SetPlayers.h"
#include "roster/ViewPlayerList.h"
#include "state/RosterProcedures.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

// The roster every test starts from, as CRLF lines; failed counts must leave the file and the
// names exactly as this.
const QStringList kOldRoster{"Dee", "Raj", "Lou"};

// What the roster and chain panels show, and whether the window is in the roster view.
QString panelsOf(ShowFixture& show)
{
    // Reads "yes" only when the roster panel shows while the level panel and Correct are hidden;
    // each panel's lines are joined with commas, so after P1 and P2 are taken it gives "roster
    // view yes, roster [P1,P2], chain []".
    const MainControls& ui = show.ui();
    return QStringLiteral("roster view %1, roster [%2], chain [%3]")
        .arg(!ui.picresult->isHidden() && ui.piclevel->isHidden() && ui.right->isHidden() ? "yes" : "no",
             ui.picresult->lineTexts().join(u','), ui.picbox->lineTexts().join(u','));
}

// The window mid-round: play view, something on the chain panel, Start disabled.
void putInPlay(ShowFixture& show)
{
    // The play view, a chain line and a disabled Start give SetPlayers something to clear, switch
    // away from and turn back on.
    ShowPlayView(show.screen());
    show.ui().picbox->PrintLine({"1000"});
    show.ui().cmdStart->setEnabled(false);
}

} // namespace

class SetPlayersTest : public QObject {
    Q_OBJECT
private slots:
    void countOutcomes_data();
    void countOutcomes();
    void fileFollowsTheNamesAsTyped();
    void failedWriteIsToldOnceAndEntryGoesOn_data();
    void failedWriteIsToldOnceAndEntryGoesOn();
};

// Each outcome has its own check: a number error, the 20-player error, or one name prompt per
// player.
enum class Outcome { NotNumber, TooMany, Accepted };
Q_DECLARE_METATYPE(Outcome)

void SetPlayersTest::countOutcomes_data()
{
    QTest::addColumn<QString>("countText");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<int>("count");

    // A null answer stands for a cancelled prompt, set apart from the empty string in the next
    // row; both count as no number.
    QTest::newRow("cancel") << QString() << Outcome::NotNumber << 0;
    QTest::newRow("empty") << QString("") << Outcome::NotNumber << 0;
    QTest::newRow("blanks only") << QString("   ") << Outcome::NotNumber << 0;
    QTest::newRow("letters") << QString("three") << Outcome::NotNumber << 0;
    QTest::newRow("7x") << QString("7x") << Outcome::NotNumber << 0;
    QTest::newRow("3") << QString("3") << Outcome::Accepted << 3;
    // Halves round to even, so 2.5 takes 2 and 3.5 takes 4; 20.5 rounds down to the limit of 20
    // and is taken, while 20.6 rounds to 21 and is refused.
    QTest::newRow("2.5 rounds to even 2") << QString("2.5") << Outcome::Accepted << 2;
    QTest::newRow("3.5 rounds to even 4") << QString("3.5") << Outcome::Accepted << 4;
    QTest::newRow("blanks around 5") << QString(" 5 ") << Outcome::Accepted << 5;
    QTest::newRow("20.5 rounds to 20") << QString("20.5") << Outcome::Accepted << 20;
    QTest::newRow("20.6 rounds to 21") << QString("20.6") << Outcome::TooMany << 0;
    QTest::newRow("21") << QString("21") << Outcome::TooMany << 0;
    QTest::newRow("beyond 16 bits") << QString("1e6") << Outcome::TooMany << 0;
    // A count of zero or below is accepted with no name prompts, since the loop building the typed
    // names never runs.
    QTest::newRow("0") << QString("0") << Outcome::Accepted << 0;
    QTest::newRow("-0.5 rounds to 0") << QString("-0.5") << Outcome::Accepted << 0;
    QTest::newRow("-3") << QString("-3") << Outcome::Accepted << -3;
    // The row expects -32768 as the stored count; it still gets no name prompts.
    QTest::newRow("below 16 bits") << QString("-40000") << Outcome::Accepted << -32768;
}

void SetPlayersTest::countOutcomes()
{
    QFETCH(QString, countText);
    QFETCH(Outcome, outcome);
    QFETCH(int, count);

    ShowFixture show(CrLfLines(kOldRoster));
    putInPlay(show);
    QStringList typed;
    for (int i = 1; i <= count; ++i)
        typed.append(QStringLiteral("P%1").arg(i));
    // Answers are handed out in order: the count first, then one name per name prompt.
    show.messages().answer(countText);
    show.messages().answers(typed);
    // The probe runs as each prompt is shown, so each prompt records what the panels showed at
    // that moment.
    show.messages().setScreenProbe([&show] { return panelsOf(show); });

    SetPlayers(show.ctx());

    const QList<SeamEvent> prompts = show.messages().prompts();
    QVERIFY(!prompts.isEmpty());
    QCOMPARE(prompts[0].text, QStringLiteral("How Many Players?"));
    QCOMPARE(prompts[0].title, QStringLiteral("Quandrel"));
    QCOMPARE(prompts[0].defaultText, QString());
    // The panels are already blanked and the roster view shown when the count is asked, before any
    // answer is checked.
    QCOMPARE(prompts[0].screen, QStringLiteral("roster view yes, roster [], chain []"));
    QCOMPARE(show.ui().picbox->text(), QString());
    // Every prompt had a scripted answer: none went beyond the script.
    QCOMPARE(show.messages().unscriptedPrompts(), 0);

    if (outcome != Outcome::Accepted) {
        QCOMPARE(prompts.size(), 1);
        const QList<SeamEvent> shown = show.messages().messages();
        QCOMPARE(shown.size(), 1);
        if (outcome == Outcome::NotNumber) {
            QCOMPARE(shown[0].text, QStringLiteral("must enter number"));
            QCOMPARE(shown[0].title, QStringLiteral("Quandrel"));
            QCOMPARE(shown[0].icon, MessageIcon::None);
        } else {
            QCOMPARE(shown[0].text, QStringLiteral("The Maximum Number of Players is 20"));
            QCOMPARE(shown[0].title, QStringLiteral("Error"));
            QCOMPARE(shown[0].icon, MessageIcon::Error);
        }
        // The roster stands, though the panel is left blank.
        QCOMPARE(show.rosterBytes(), CrLfLines(kOldRoster));
        QCOMPARE(show.names(), kOldRoster);
        QCOMPARE(panelsOf(show), QStringLiteral("roster view yes, roster [], chain []"));
        // Start stays disabled, as putInPlay left it.
        QVERIFY(!show.ui().cmdStart->isEnabled());
        return;
    }

    QVERIFY(show.messages().messages().isEmpty());
    // One count prompt plus one prompt for each name, numbered from 1.
    QCOMPARE(prompts.size(), 1 + typed.size());
    for (int i = 1; i <= typed.size(); ++i) {
        QCOMPARE(prompts[i].text, QStringLiteral("Enter Name # %1").arg(i));
        QCOMPARE(prompts[i].title, QStringLiteral("Quandrel"));
        QCOMPARE(prompts[i].defaultText, QString());
    }
    QCOMPARE(show.rosterBytes(), CrLfLines(typed));
    QCOMPARE(show.state().playerCount, qint16(count));
    // The next player is one past the count, or 1 for a count of zero or below: 3 gives 4, -3
    // gives 1.
    QCOMPARE(show.state().currentPlayer, qint16(std::max(count, 0) + 1));
    for (int i = 1; i <= typed.size(); ++i)
        QCOMPARE(show.state().playerName[i], typed[i - 1]);
    // Positions above the new count keep their old names.
    for (int i = std::max(count, 0) + 1; i <= kOldRoster.size(); ++i)
        QCOMPARE(show.state().playerName[i], kOldRoster[i - 1]);
    QCOMPARE(panelsOf(show), QStringLiteral("roster view yes, roster [%1], chain []").arg(typed.join(u',')));
    QVERIFY(show.ui().cmdStart->isEnabled());
}

void SetPlayersTest::fileFollowsTheNamesAsTyped()
{
    ShowFixture show(CrLfLines(kOldRoster));
    // Count 3, then "Dee", then a cancelled second name, then a third name holding a comma.
    show.messages().answers({"3", "Dee"});
    show.messages().cancel();
    show.messages().answer("Lee, Sam");
    // Here the probe records the file's bytes as each prompt is shown, not the panels.
    show.messages().setScreenProbe([&show] { return QString::fromUtf8(show.rosterBytes()); });

    SetPlayers(show.ctx());

    QStringList fileAtPrompt;
    for (const SeamEvent& prompt : show.messages().prompts())
        fileAtPrompt.append(prompt.screen);
    // The old roster stays until the first name is taken.
    QCOMPARE(fileAtPrompt,
             (QStringList{"Dee\r\nRaj\r\nLou\r\n", "Dee\r\nRaj\r\nLou\r\n", "Dee\r\n", "Dee\r\n\r\n"}));
    // The cancelled name is written as an empty line, and the comma is kept inside the third name.
    QCOMPARE(show.rosterBytes(), QByteArray("Dee\r\n\r\nLee, Sam\r\n"));
    QCOMPARE(show.names(), (QStringList{"Dee", "", "Lee, Sam"}));
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", "", "Lee, Sam"}));

    // Read back, the comma parts the name in two.
    ViewPlayerList(show.ctx());
    // Reading the file back splits at the comma, so three written lines come back as four names.
    QCOMPARE(show.names(), (QStringList{"Dee", "", "Lee", "Sam"}));
}

void SetPlayersTest::failedWriteIsToldOnceAndEntryGoesOn_data()
{
    QTest::addColumn<int>("breakAtPrompt"); // 0 is the count prompt, 1 the first name
    QTest::newRow("emptying fails") << 0;
    QTest::newRow("second name fails") << 2;
}

void SetPlayersTest::failedWriteIsToldOnceAndEntryGoesOn()
{
    QFETCH(int, breakAtPrompt);
    ShowFixture show(CrLfLines(kOldRoster));
    const QString path = show.rosterPath();
    // A folder standing in the file's place makes every write fail; it goes
    // away as soon as the failure has been told, so a further write would succeed.
    const auto breakFile = [path] {
        // With the file removed and a folder made under its path, the path becomes a folder.
        QFile::remove(path);
        QDir().mkpath(path + QStringLiteral("/inside"));
    };
    // The guard makes the path break once, at the prompt whose index is breakAtPrompt.
    bool broken = false;
    show.messages().setScreenProbe([&] {
        if (!broken && show.messages().prompts().size() == breakAtPrompt) {
            broken = true;
            breakFile();
        }
        return QString();
    });
    // Removing the folder as the error is shown clears the path again.
    show.messages().setOnMessage([path](const SeamEvent&) { QDir(path).removeRecursively(); });
    show.messages().answers({"3", "Dee", "Raj", "Lou"});

    SetPlayers(show.ctx());

    const QList<SeamEvent> shown = show.messages().messages();
    // One error is shown, however many writes came after the break.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, QStringLiteral("Error"));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    QVERIFY(shown[0].text.contains(path));
    // All four prompts are still asked: the count and three names.
    QCOMPARE(show.messages().prompts().size(), 4);
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(show.names(), (QStringList{"Dee", "Raj", "Lou"}));
    // Start is enabled though a write failed.
    QVERIFY(show.ui().cmdStart->isEnabled());
}

QTEST_MAIN(SetPlayersTest)
#include "test_set_players.moc"
