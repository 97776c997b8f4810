// A whole evening through the real window: the roster typed in, a round played
// to the clock, the player with the lowest link strength voted off, and a
// second round started with the strongest link of the first, stopped by hand,
// and the total asked for.
#include "round/RoundClock.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class WholeGameTest : public QObject {
    Q_OBJECT
private slots:
    void twoRoundsWithARemoval();
};

void WholeGameTest::twoRoundsWithARemoval()
{
    ShowFixture show(std::nullopt);
    show.show();
    MainControls& ui = show.ui();
    ScriptedMessages& seam = show.messages();
    QCOMPARE(seam.messageTexts(), QStringList{"New Player list file created"});
    seam.clear();

    seam.answers({"3", "Dee", "Raj", "Lou"});
    ui.peopleset->trigger();
    QCOMPARE(show.rosterBytes(), CrLfLines({"Dee", "Raj", "Lou"}));
    ui.ongoingstats->trigger();

    // Round one, three seconds long.
    ui.txttime->setText(QStringLiteral("3"));
    ui.cmdStart->click();
    QCOMPARE(seam.messageTexts(), QStringList{"Let's Play The Quandrel"});
    QVERIFY(ui.Timer1->isActive());
    QCOMPARE(ui.Text1->text(), QStringLiteral("Dee"));
    ui.wrong->click();   // Dee
    ui.right->click();   // Raj, level 1
    ui.right->click();   // Lou, level 2
    ui.cmdbank->click(); // Dee banks 50 and goes again
    QCOMPARE(ui.Text1->text(), QStringLiteral("Dee"));
    QCOMPARE(ui.picBank->text(), QStringLiteral(" £  50"));
    ui.right->click();   // Dee, level 1
    ui.right->click();   // Raj, level 2
    QCOMPARE(ui.picOngoing->lineTexts().mid(3),
             (QStringList{"Dee            1            -1            £ 50           0.05 ",
                          "Raj            2             0            £ 0            2 ",
                          "Lou            1             0            £ 0            1 "}));

    seam.clear();
    for (const char* left : {"2", "1"}) {
        ClockTick(show.ctx());
        QCOMPARE(ui.txttime->text(), QString::fromLatin1(left));
        QVERIFY(ui.Timer1->isActive());
    }
    ClockTick(show.ctx());
    QVERIFY(!ui.Timer1->isActive());
    QCOMPARE(ui.txttime->text(), QStringLiteral("0"));
    QCOMPARE(seam.messageTexts(), QStringList{"Statistically,  Dee  is the Quandrel"});
    QCOMPARE(ui.picresult->lineTexts().mid(3),
             (QStringList{"Dee            1            -1            £ 50           0.05 ",
                          "Raj            2             0            £ 0            2 ",
                          "Lou            1             0            £ 0            1 "}));
    QVERIFY(ui.cmdStart->isEnabled());

    // The player with the lowest link strength is voted off; Raj, the strongest
    // link, moves up to first.
    seam.clear();
    seam.answer("Dee");
    ui.peopleremove->trigger();
    QCOMPARE(seam.messageTexts(), QStringList{"Dee, You Are The Quandrel\r\n           Goodbye."});
    QCOMPARE(show.rosterBytes(), CrLfLines({"Raj", "Lou"}));

    // Round two: three minutes, Raj first, stopped by hand.
    seam.clear();
    ui.Command1->click();
    QCOMPARE(ui.txttime->text(), QStringLiteral("180"));
    ui.cmdStart->click();
    QCOMPARE(seam.messageTexts(),
             (QStringList{"We'll start with the strongest link from the last round, that's Raj...",
                          "Let's Play The Quandrel"}));
    QCOMPARE(ui.Text1->text(), QStringLiteral("Raj"));
    QCOMPARE(show.state().timeLeft, qint16(180));
    QCOMPARE(show.state().totalBank, 50);
    QVERIFY(!ui.picOngoing->isHidden());
    ui.right->click();   // Raj, level 1
    ui.cmdbank->click(); // Lou banks 20
    ui.right->click();   // Lou, level 1
    seam.clear();
    ui.cmdstop->click();
    QCOMPARE(seam.messageTexts(), QStringList{"Statistically,  Raj  is the Quandrel"});
    QCOMPARE(ui.picresult->lineTexts().mid(3),
             (QStringList{"Raj            1             0            £ 0            1 ",
                          "Lou            1             0            £ 20           1.02 "}));
    QVERIFY(ui.picOngoing->isHidden());

    seam.clear();
    ui.Command3->click();
    QCOMPARE(seam.messageTexts(), QStringList{"Your total bank is £70"});
    QCOMPARE(seam.unscriptedPrompts(), 0);
}

QTEST_MAIN(WholeGameTest)
#include "test_whole_game.moc"
