// The View menu: each item decides by what is shown, not by its tick, so ticks
// and what they stand for can drift apart; and the statistics flag.
#include "display/ViewMenu.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// The display items by letter: L the logo, V the host picture, O the statistics panel.
struct ViewItems {
    // Letters are appended in the fixed order L, V, O, so expected strings must follow that order.
    QString shown;
    QString ticked;
    // Mirrors ShowState::statsPanelShown.
    bool flag = false;
};

ViewItems read(ShowFixture& show)
{
    MainControls& ui = show.ui();
    ViewItems now;
    if (!ui.imgLogo->isHidden())
        now.shown += u'L';
    if (!ui.imgVelmora->isHidden())
        now.shown += u'V';
    if (!ui.picOngoing->isHidden())
        now.shown += u'O';
    if (ui.logo->isChecked())
        now.ticked += u'L';
    if (ui.Velmora->isChecked())
        now.ticked += u'V';
    if (ui.ongoingstats->isChecked())
        now.ticked += u'O';
    now.flag = show.state().statsPanelShown;
    return now;
}

// Sets visibility and ticks independently, so a row can start with a tick that disagrees with what
// is shown.
void set(ShowFixture& show, const ViewItems& wanted)
{
    ShowScreen& screen = show.screen();
    screen.setShown(Control::logo, wanted.shown.contains(u'L'));
    screen.setShown(Control::hostPicture, wanted.shown.contains(u'V'));
    screen.setShown(Control::statisticsPanel, wanted.shown.contains(u'O'));
    screen.setTicked(MenuTick::logo, wanted.ticked.contains(u'L'));
    screen.setTicked(MenuTick::hostPicture, wanted.ticked.contains(u'V'));
    screen.setTicked(MenuTick::ongoingStats, wanted.ticked.contains(u'O'));
    show.state().statsPanelShown = wanted.flag;
}

} // namespace

class ViewMenuTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithOnlyTheLogo();
    void toggles_data();
    void toggles();
    void statsPanelIsNotReprinted();
};

void ViewMenuTest::startsWithOnlyTheLogo()
{
    ShowFixture show(CrLfLines({"Dee"}));
    const ViewItems now = read(show);
    QCOMPARE(now.shown, QStringLiteral("L"));
    QCOMPARE(now.ticked, QStringLiteral("L"));
    QVERIFY(!now.flag);
}

void ViewMenuTest::toggles_data()
{
    // Before: what is shown, what is ticked, the flag; the items chosen in turn
    // (L Logo, V Velmora, O Ongoing Stats); after, the same three.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shownAfter");
    QTest::addColumn<QString>("tickedAfter");
    QTest::addColumn<bool>("flagAfter");

    // Each row gives the state before, the items chosen in turn, and the state after; only the
    // shown items decide what a choice does.
    QTest::newRow("Logo at start hides it") << "L" << "L" << false << "L" << "" << "" << false;
    QTest::newRow("second Logo brings it back") << "L" << "L" << false << "LL" << "L" << "L" << false;
    // The statistics panel is shown and flagged: Logo shows the logo, hides the panel and clears
    // the flag, but leaves the Ongoing Stats tick on.
    QTest::newRow("Logo over the panel: Ongoing Stats stays ticked")
        << "O" << "O" << true << "L" << "L" << "LO" << false;
    QTest::newRow("Logo hidden with the panel shown: panel stays, flag off")
        << "LO" << "LO" << true << "L" << "O" << "O" << false;
    QTest::newRow("Logo shown but unticked: hidden, stays unticked") << "L" << "" << false << "L" << "" << "" << false;
    QTest::newRow("Logo hidden but ticked: shown, ticked") << "" << "L" << false << "L" << "L" << "L" << false;

    // Ongoing Stats shows the panel in place of the logo and sets the flag.
    QTest::newRow("Ongoing Stats at start") << "L" << "L" << false << "O" << "O" << "O" << true;
    QTest::newRow("Ongoing Stats twice") << "L" << "L" << false << "OO" << "" << "" << false;
    QTest::newRow("Ongoing Stats over both pictures") << "LV" << "LV" << false << "O" << "O" << "O" << true;
    // The panel is hidden but ticked and flagged, so choosing it shows it again.
    QTest::newRow("Ongoing Stats after round end hid the panel")
        << "" << "O" << true << "O" << "O" << "O" << true;
    QTest::newRow("Ongoing Stats shown but unticked: hidden") << "O" << "" << true << "O" << "" << "" << false;

    QTest::newRow("Velmora with the logo: both shown") << "L" << "L" << false << "V" << "LV" << "LV" << false;
    QTest::newRow("Velmora over the panel keeps the flag") << "O" << "O" << true << "V" << "V" << "V" << true;
    // Velmora chosen twice ends with nothing shown yet the flag still set; only Logo and Ongoing
    // Stats clear it.
    QTest::newRow("Velmora twice keeps the flag") << "O" << "O" << true << "VV" << "" << "" << true;
    QTest::newRow("Velmora hidden but ticked: shown, ticked") << "" << "V" << false << "V" << "V" << "V" << false;
    QTest::newRow("Velmora shown but unticked: hidden") << "V" << "" << false << "V" << "" << "" << false;
    QTest::newRow("Velmora leaves Logo tick alone") << "" << "L" << false << "V" << "V" << "LV" << false;

    QTest::newRow("Velmora, Ongoing Stats, Logo: Ongoing Stats stays ticked")
        << "L" << "L" << false << "VOL" << "L" << "LO" << false;
}

void ViewMenuTest::toggles()
{
    QFETCH(QString, shown);
    QFETCH(QString, ticked);
    QFETCH(bool, flag);
    QFETCH(QString, chosen);
    QFETCH(QString, shownAfter);
    QFETCH(QString, tickedAfter);
    QFETCH(bool, flagAfter);

    // Once calling the handlers, once choosing the checkable items (which flip
    // their own tick before the handler runs).
    for (const bool throughMenu : {false, true}) {
        ShowFixture show(CrLfLines({"Dee"}));
        set(show, {shown, ticked, flag});
        for (const QChar item : chosen) {
            MainControls& ui = show.ui();
            if (throughMenu) {
                (item == u'L' ? ui.logo : item == u'V' ? ui.Velmora : ui.ongoingstats)->trigger();
            } else {
                (item == u'L' ? ToggleLogo : item == u'V' ? ToggleHostPicture : ToggleOngoingStats)(show.ctx());
            }
        }
        const ViewItems after = read(show);
        const char* way = throughMenu ? "through the menu" : "called directly";
        QVERIFY2(after.shown == shownAfter, qPrintable(QStringLiteral("shown %1 %2").arg(after.shown, way)));
        QVERIFY2(after.ticked == tickedAfter, qPrintable(QStringLiteral("ticked %1 %2").arg(after.ticked, way)));
        QVERIFY2(after.flag == flagAfter, way);
        // Toggling never shows a message.
        QVERIFY(show.messages().events().isEmpty());
    }
}

void ViewMenuTest::statsPanelIsNotReprinted()
{
    ShowFixture show(CrLfLines({"Dee"}));
    TextPanel* panel = show.ui().picOngoing;
    // The first choice shows an empty panel; the second hides it.
    show.ui().ongoingstats->trigger();
    QCOMPARE(panel->text(), QString());

    // What was printed while the panel was hidden shows as it stands.
    show.ui().ongoingstats->trigger();
    // Printed while the panel is hidden, and shown unchanged by the next choice, which neither
    // clears nor refills it.
    panel->PrintLine({QStringLiteral("Name")});
    show.ui().ongoingstats->trigger();
    QCOMPARE(panel->lineTexts(), QStringList{"Name"});
}

QTEST_MAIN(ViewMenuTest)
#include "test_view_menu.moc"
