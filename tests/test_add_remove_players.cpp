// Adding, removing (with the farewell) and viewing players, and the Players
// menu reaching them through the real window.
#include "roster/AddPlayer.h"
#include "roster/RemovePlayer.h"
#include "roster/ViewPlayerList.h"
#include "state/RosterProcedures.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Builds the names P1 to Pcount, so numbered(3) gives P1, P2, P3 and a count of 0 or less gives an
// empty list; the tests use it to fill a roster to 19 or 20 without typing each name.
QStringList numbered(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names.append(QStringLiteral("P%1").arg(i));
    return names;
}

// Reads the widget's own hidden flag rather than isVisible, so the answer holds even for a window
// that was never shown, as in most of these tests.
QString shownOrHidden(const QWidget* widget)
{
    return widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
}

// The host picture, the statistics panel and the roster panel as the screen shows them.
QString screenOf(ShowFixture& show)
{
    // Joins the roster panel's printed lines with commas, giving for example "host hidden, stats
    // hidden, roster shown [Dee,Raj]"; the expected strings below are built in this exact form.
    const MainControls& ui = show.ui();
    return QStringLiteral("host %1, stats %2, roster %3 [%4]")
        .arg(shownOrHidden(ui.imgVelmora), shownOrHidden(ui.picOngoing), shownOrHidden(ui.picresult),
             ui.picresult->lineTexts().join(u','));
}

QString farewellFor(const QString& name)
{
    // Every check on the farewell compares against this exact text, with its CR LF and the eleven
    // blanks before the second line, so the two must change together; removals() also picks its
    // branch by comparing the message with this text.
    return name + QStringLiteral(", You Are The Quandrel\r\n           Goodbye.");
}

// A folder standing in the working roster file's place: no write can succeed.
void blockRosterFile(ShowFixture& show)
{
    // Removing the file first lets mkpath put a folder at the same path.
    QVERIFY(QFile::remove(show.rosterPath()));
    // The child folder keeps the roster path a non-empty folder, so it can't be opened as a file
    // or removed as an empty folder either.
    QVERIFY(QDir().mkpath(show.rosterPath() + QStringLiteral("/inside")));
}

} // namespace

// Each slot builds its own ShowFixture, so no roster, file or window state passes from one test to
// the next; QTest runs every slot ending in _data first and then runs the slot of the same name
// once per row it added.
class AddRemovePlayersTest : public QObject {
    Q_OBJECT
private slots:
    void addAppendsToTheFileAsItStands_data();
    void addAppendsToTheFileAsItStands();
    void addRefusesATwentyFirstPlayer();
    void emptyAnswerChangesNothing_data();
    void emptyAnswerChangesNothing();
    void removals_data();
    void removals();
    void farewellUnderTheHostPicture_data();
    void farewellUnderTheHostPicture();
    void failedWriteKeepsTheRoster();
    void menuItemsAndShortcutsReachTheHandlers_data();
    void menuItemsAndShortcutsReachTheHandlers();
};

void AddRemovePlayersTest::addAppendsToTheFileAsItStands_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("readBack");

    // Rows cover an empty roster and a name already on it; the duplicate is appended as a second
    // Dee, not refused.
    QTest::newRow("to two") << QStringList{"Dee", "Raj"} << "Kim" << QStringList{"Dee", "Raj", "Kim"};
    QTest::newRow("to none") << QStringList{} << "Kim" << QStringList{"Kim"};
    QTest::newRow("duplicate") << QStringList{"Dee", "Raj"} << "Dee" << QStringList{"Dee", "Raj", "Dee"};
    // The file keeps " Kim " with both blanks, but the listing read back from it has lost the
    // leading one.
    QTest::newRow("blanks kept") << QStringList{"Dee"} << " Kim " << QStringList{"Dee", "Kim "};
    // The comma is written into the file as part of one line, yet the listing splits there and
    // drops the blank after it, so one answer reads back as two players.
    QTest::newRow("comma parts it when read back")
        << QStringList{"Dee"} << "Lee, Sam" << QStringList{"Dee", "Lee", "Sam"};
    // Nineteen plus Kim makes twenty, the largest roster an addition is allowed to reach;
    // addRefusesATwentyFirstPlayer checks the step past it.
    QTest::newRow("to nineteen") << numbered(19) << "Kim" << numbered(19) + QStringList{"Kim"};
}

void AddRemovePlayersTest::addAppendsToTheFileAsItStands()
{
    QFETCH(QStringList, roster);
    QFETCH(QString, newName);
    QFETCH(QStringList, readBack);

    // The show last listed another roster; the file is what counts.
    ShowFixture show(CrLfLines({"Old", "Older"}));
    // The file now differs from the roster the fixture listed, so the results show whether the
    // addition works from the file or from the listing.
    show.writeRoster(CrLfLines(roster));
    // Starting in the play view shows that a successful addition switches the window to the roster
    // listing and hides piclevel.
    ShowPlayView(show.screen());
    show.messages().answer(newName);

    AddPlayer(show.ctx());

    QCOMPARE(show.messages().prompts().size(), 1);
    const SeamEvent prompt = show.messages().prompts()[0];
    QCOMPARE(prompt.text, QStringLiteral("Enter New Name"));
    QCOMPARE(prompt.title, QStringLiteral("Add Players"));
    // The prompt offers no default name.
    QCOMPARE(prompt.defaultText, QString());
    // A successful addition shows no message box at all.
    QVERIFY(show.messages().messages().isEmpty());

    const QStringList added = roster + QStringList{newName};
    QCOMPARE(show.rosterBytes(), CrLfLines(added));
    QCOMPARE(show.names(), added);
    // currentPlayer ends at the roster's size before the addition: for the "to two" row it is 2
    // though Kim makes three, and for "to none" it is 0.
    QCOMPARE(show.state().currentPlayer, qint16(roster.size()));
    QCOMPARE(screenOf(show),
             QStringLiteral("host hidden, stats hidden, roster shown [%1]").arg(added.join(u',')));
    QVERIFY(show.ui().piclevel->isHidden());

    // show.names() after the addition is the raw answer; this fresh listing parses the file again,
    // which is where the blank and comma rows come to differ from added.
    ViewPlayerList(show.ctx());
    QCOMPARE(show.names(), readBack);
}

void AddRemovePlayersTest::addRefusesATwentyFirstPlayer()
{
    // The fixture lists only Dee while the file holds twenty, so the refusal shows the limit is
    // counted on the file.
    ShowFixture show(CrLfLines({"Dee"}));
    show.writeRoster(CrLfLines(numbered(20)));
    show.messages().answer("Kim");
    // The probe records the screen at the moment the message box opens, stored in each message's
    // screen field.
    show.messages().setScreenProbe([&show] { return screenOf(show); });

    AddPlayer(show.ctx());

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, QStringLiteral("The Maximum Number of Players is 20"));
    QCOMPARE(shown[0].title, QStringLiteral("Error"));
    QCOMPARE(shown[0].icon, MessageIcon::Error);
    // The twenty names on the roster panel show that the file is listed before the refusal is
    // shown.
    QCOMPARE(shown[0].screen,
             QStringLiteral("host hidden, stats hidden, roster shown [%1]").arg(numbered(20).join(u',')));
    QCOMPARE(show.rosterBytes(), CrLfLines(numbered(20)));
    QCOMPARE(show.names(), numbered(20));
}

void AddRemovePlayersTest::emptyAnswerChangesNothing_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("cancelled");
    // Each operation is tried with an empty answer and with the prompt cancelled; both must leave
    // everything as it was.
    QTest::newRow("add, empty") << false << false;
    QTest::newRow("add, cancel") << false << true;
    QTest::newRow("remove, empty") << true << false;
    QTest::newRow("remove, cancel") << true << true;
}

void AddRemovePlayersTest::emptyAnswerChangesNothing()
{
    QFETCH(bool, remove);
    QFETCH(bool, cancelled);

    // The fixture lists Dee and Raj, and the file is then rewritten to Lou alone.
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    // The file changed since the last listing, and the window is in the play view:
    // neither is touched.
    show.writeRoster(CrLfLines({"Lou"}));
    ShowPlayView(show.screen());
    if (cancelled)
        show.messages().cancel();
    else
        show.messages().answer("");

    // Both handlers return void, so the conditional operator serves as a plain call to one or the
    // other.
    remove ? RemovePlayer(show.ctx()) : AddPlayer(show.ctx());

    QCOMPARE(show.messages().prompts().size(), 1);
    QVERIFY(show.messages().messages().isEmpty());
    // The file still holds only Lou; nothing was written back.
    QCOMPARE(show.rosterBytes(), CrLfLines({"Lou"}));
    QCOMPARE(show.names(), (QStringList{"Dee", "Raj"}));
    QVERIFY(show.ui().picresult->isHidden());
    // The roster panel still shows the fixture's listing, so it was not refreshed from the file
    // either.
    QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", "Raj"}));
}

void AddRemovePlayersTest::removals_data()
{
    QTest::addColumn<QStringList>("roster");
    QTest::addColumn<int>("countHeld"); // playerCount before, when not the roster's size
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("message");

    const QStringList three{"Dee", "Raj", "Lou"};
    const QString notFound = QStringLiteral("Name Not Found");
    // The first three rows remove from each position of a three-player roster; the names after it
    // close up in order.
    QTest::newRow("first") << three << -1 << "Dee" << QStringList{"Raj", "Lou"} << farewellFor("Dee");
    QTest::newRow("middle") << three << -1 << "Raj" << QStringList{"Dee", "Lou"} << farewellFor("Raj");
    QTest::newRow("last") << three << -1 << "Lou" << QStringList{"Dee", "Raj"} << farewellFor("Lou");
    // Only the first matching name goes; the later Dee stays.
    QTest::newRow("first of duplicates only")
        << QStringList{"Dee", "Raj", "Dee"} << -1 << "Dee" << QStringList{"Raj", "Dee"} << farewellFor("Dee");
    QTest::newRow("two leave one") << QStringList{"Dee", "Raj"} << -1 << "Dee" << QStringList{"Raj"}
                                   << farewellFor("Dee");
    QTest::newRow("last of twenty") << numbered(20) << -1 << "P20" << numbered(19) << farewellFor("P20");
    // These three rows show the match is exact: a difference in case or one extra blank at either
    // end is Name Not Found.
    QTest::newRow("wrong case") << three << -1 << "raj" << three << notFound;
    QTest::newRow("leading blank") << three << -1 << " Raj" << three << notFound;
    QTest::newRow("trailing blank") << three << -1 << "Raj " << three << notFound;
    // A roster of one is refused even when the typed name is on it.
    QTest::newRow("one player") << QStringList{"Dee"} << -1 << "Dee" << QStringList{"Dee"}
                                << QStringLiteral("Can't Play With Zero Players");
    // The same warning for a name not on the roster shows that the one-player check comes before
    // the name is looked up.
    QTest::newRow("one player, name not on it")
        << QStringList{"Dee"} << -1 << "Kim" << QStringList{"Dee"} << QStringLiteral("Can't Play With Zero Players");
    // With no players the one-player warning is not given, and the lookup simply fails.
    QTest::newRow("empty roster") << QStringList{} << -1 << "Dee" << QStringList{} << notFound;
    // Even with playerCount held at -32768 the result is Name Not Found, not the one-player
    // warning.
    QTest::newRow("empty roster, count far below zero") << QStringList{} << -32768 << "Dee" << QStringList{} << notFound;
}

void AddRemovePlayersTest::removals()
{
    QFETCH(QStringList, roster);
    QFETCH(int, countHeld);
    QFETCH(QString, typed);
    QFETCH(QStringList, remaining);
    QFETCH(QString, message);

    ShowFixture show(CrLfLines(roster));
    // Overrides the count the fixture's listing set, so a count other than the roster's size can
    // be tried.
    if (countHeld != -1)
        show.state().playerCount = qint16(countHeld);
    ShowPlayView(show.screen());
    show.messages().answer(typed);
    show.messages().setScreenProbe([&show] { return screenOf(show); });

    RemovePlayer(show.ctx());

    const QList<SeamEvent> prompts = show.messages().prompts();
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(prompts[0].text, QStringLiteral("Which Player to Remove?"));
    QCOMPARE(prompts[0].title, QStringLiteral("Quandrel"));
    QCOMPARE(prompts[0].defaultText, QString());

    const QList<SeamEvent> shown = show.messages().messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, message);
    QCOMPARE(show.rosterBytes(), CrLfLines(remaining));

    // Three outcomes follow: a farewell, Name Not Found, or the one-player warning, told apart by
    // the message text.
    if (message == farewellFor(typed)) {
        QCOMPARE(shown[0].title, QStringLiteral("Goodbye!"));
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        // The host picture is shown while the farewell is open.
        QCOMPARE(shown[0].screen,
                 QStringLiteral("host shown, stats hidden, roster shown [%1]").arg(remaining.join(u',')));
        QCOMPARE(show.names(), remaining);
        // currentPlayer becomes the new size: removing Dee from three players leaves 2.
        QCOMPARE(show.state().currentPlayer, qint16(remaining.size()));
        // The old last position keeps its name.
        QCOMPARE(show.state().playerName[roster.size()], roster.last());
    } else if (message == QLatin1String("Name Not Found")) {
        QCOMPARE(shown[0].title, QStringLiteral("Error"));
        QCOMPARE(shown[0].icon, MessageIcon::Error);
        QCOMPARE(shown[0].screen,
                 QStringLiteral("host hidden, stats hidden, roster shown [%1]").arg(roster.join(u',')));
        // For the rows where nothing was removed, the names and the file are as before.
        QCOMPARE(show.names(), roster);
        // For the row holding -32768, this shows the listing puts playerCount back to the roster's
        // real size, 0.
        QCOMPARE(show.state().playerCount, qint16(roster.size()));
    } else {
        QCOMPARE(shown[0].title, QStringLiteral("Error"));
        // The title is Error but the icon is a warning, unlike Name Not Found.
        QCOMPARE(shown[0].icon, MessageIcon::Warning);
        // Nothing else changes: the window stays in the play view.
        QCOMPARE(shown[0].screen, QStringLiteral("host hidden, stats hidden, roster hidden [Dee]"));
        QCOMPARE(show.state().playerCount, qint16(1));
        QCOMPARE(show.ui().piclevel->isHidden(), false);
        // This case leaves the play view in place, so the final screen checks below do not apply.
        return;
    }
    // After both a farewell and Name Not Found, the host picture is hidden again and the roster
    // listing stays.
    QCOMPARE(screenOf(show),
             QStringLiteral("host hidden, stats hidden, roster shown [%1]").arg(remaining.join(u',')));
    QVERIFY(show.ui().piclevel->isHidden());
}

void AddRemovePlayersTest::farewellUnderTheHostPicture_data()
{
    QTest::addColumn<bool>("hostShown");
    QTest::addColumn<bool>("statsOn");
    QTest::addColumn<QString>("during");
    QTest::addColumn<QString>("after");

    // During the farewell the host always shows and the statistics panel is always hidden; the
    // after column is the screen restored from the flag and the host's earlier state.
    QTest::newRow("host shown, stats on")
        << true << true << "host shown, stats hidden" << "host shown, stats hidden";
    QTest::newRow("host shown, stats off")
        << true << false << "host shown, stats hidden" << "host shown, stats hidden";
    // The statistics panel was hidden under the host only for the farewell and comes back
    // afterwards because statsPanelShown stayed true.
    QTest::newRow("host hidden, stats on")
        << false << true << "host shown, stats hidden" << "host hidden, stats shown";
    // A host that was hidden before is hidden again once the farewell closes.
    QTest::newRow("host hidden, stats off")
        << false << false << "host shown, stats hidden" << "host hidden, stats hidden";
}

void AddRemovePlayersTest::farewellUnderTheHostPicture()
{
    QFETCH(bool, hostShown);
    QFETCH(bool, statsOn);
    QFETCH(QString, during);
    QFETCH(QString, after);

    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.screen().setShown(Control::hostPicture, hostShown);
    show.state().statsPanelShown = statsOn;
    // Starts from a consistent screen: the statistics panel shows only when its flag is on and the
    // host is not covering it.
    show.screen().setShown(Control::statisticsPanel, statsOn && !hostShown);
    show.messages().answer("Raj");
    show.messages().setScreenProbe([&show] { return screenOf(show); });

    RemovePlayer(show.ctx());

    const QList<SeamEvent> events = show.messages().events();
    // The two events are the prompt and then the farewell, so the farewell is events[1].
    QCOMPARE(events.size(), 2);
    QCOMPARE(events[1].title, QStringLiteral("Goodbye!"));
    QCOMPARE(events[1].text, QStringLiteral("Raj, You Are The Quandrel\r\n           Goodbye."));
    QCOMPARE(events[1].screen, during + QStringLiteral(", roster shown [Dee,Lou]"));
    QCOMPARE(screenOf(show), after + QStringLiteral(", roster shown [Dee,Lou]"));
    // The panel is hidden for the farewell without clearing its flag.
    QCOMPARE(show.state().statsPanelShown, statsOn);
}

void AddRemovePlayersTest::failedWriteKeepsTheRoster()
{
    // Each pass builds a fresh fixture, so the add and the remove each start from the same three
    // players and an intact file.
    for (const bool remove : {false, true}) {
        ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
        blockRosterFile(show);
        // Raj is on the roster and Kim is not, so without the blocked file both operations would
        // succeed.
        show.messages().answer(remove ? "Raj" : "Kim");

        remove ? RemovePlayer(show.ctx()) : AddPlayer(show.ctx());

        // Told why, and neither an addition nor a farewell pretends otherwise.
        QVERIFY(!show.messages().messages().isEmpty());
        // Every message must be an error; a Goodbye! or a silent success fails here.
        for (const SeamEvent& shown : show.messages().messages()) {
            QCOMPARE(shown.title, QStringLiteral("Error"));
            QCOMPARE(shown.icon, MessageIcon::Error);
        }
        // Neither the names nor the panel change, so the roster is not updated ahead of a write
        // that fails.
        QCOMPARE(show.names(), (QStringList{"Dee", "Raj", "Lou"}));
        QCOMPARE(show.ui().picresult->lineTexts(), (QStringList{"Dee", "Raj", "Lou"}));
        // The host picture never came up, so no farewell was shown.
        QVERIFY(show.ui().imgVelmora->isHidden());
    }
}

void AddRemovePlayersTest::menuItemsAndShortcutsReachTheHandlers_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("roster");

    // Set Players takes three answers: the count, then one name for each player.
    QTest::newRow("Set Players") << "peopleset" << int(Qt::Key_S) << QStringList{"2", "Kim", "Jo"}
                                 << "How Many Players?" << QStringList{"Kim", "Jo"};
    QTest::newRow("Add Player") << "peopleadd" << int(Qt::Key_A) << QStringList{"Kim"} << "Enter New Name"
                                << QStringList{"Dee", "Raj", "Kim"};
    QTest::newRow("Remove Player") << "peopleremove" << int(Qt::Key_R) << QStringList{"Dee"}
                                   << "Which Player to Remove?" << QStringList{"Raj"};
    // Viewing the list asks nothing, so no answers are queued and the expected prompt is empty.
    QTest::newRow("View Player List") << "peopleview" << int(Qt::Key_L) << QStringList{} << QString()
                                      << QStringList{"Dee", "Raj"};
}

void AddRemovePlayersTest::menuItemsAndShortcutsReachTheHandlers()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(QStringList, answers);
    QFETCH(QString, prompt);
    QFETCH(QStringList, roster);

    for (const bool byShortcut : {false, true}) {
        ShowFixture show(CrLfLines({"Old", "Older"}));
        // Key shortcuts reach the handlers only on a shown window, so this test shows it.
        show.show();
        // The file now holds another roster than the one listed.
        show.writeRoster(CrLfLines({"Dee", "Raj"}));
        // All the answers are queued before the action runs, and each prompt takes the next one.
        show.messages().answers(answers);
        if (byShortcut) {
            show.ui().Text1->setFocus();
            // Ctrl plus the row's letter, sent to the name box, must reach the same handler as the
            // menu item.
            QTest::keyClick(show.ui().Text1, Qt::Key(key), Qt::ControlModifier);
        } else {
            // The menu item is found by its object name.
            show.window().findChild<QAction*>(item)->trigger();
        }

        const QList<SeamEvent> prompts = show.messages().prompts();
        // With no prompt the compared text is an empty QString, which matches the View row's
        // expected prompt.
        QCOMPARE(prompts.isEmpty() ? QString() : prompts[0].text, prompt);
        // No answer is left over, so Set Players asked for the count and both names.
        QCOMPARE(show.messages().pendingAnswers(), 0);
        // Viewing leaves the file as written; each other item rewrites it with the row's roster.
        QCOMPARE(show.rosterBytes(), item == QLatin1String("peopleview") ? CrLfLines({"Dee", "Raj"})
                                                                         : CrLfLines(roster));
        // Add and Remove work on the file's Dee and Raj, not on the Old and Older listed earlier.
        QCOMPARE(show.names(), roster);
    }
}

QTEST_MAIN(AddRemovePlayersTest)
#include "test_add_remove_players.moc"
