// The audience display on the real window: opened and closed from the View
// menu; what screen readers (and the checks) read on it after each step of a
// scripted round; the interval screen after a farewell and after a list is
// loaded; never taking the focus or the activation from the main
// window; its layout at 1280 x 720 and 3840 x 2160; full screen by F11, Esc
// and a double-click; its place kept between runs; the program still ending
// with the main window.
#include "feed/AudienceText.h"
#include "support/ScriptedRound.h"
#include "support/ShowFixture.h"
#include "audience/AudienceDisplay.h"
#include "audience/AudienceLabel.h"
#include "audience/AudienceList.h"
#include "audience/AudienceSwitch.h"
#include "audience/AudienceView.h"
#include "dialogs/ListDialogs.h"
#include "dialogs/SaveForm.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QAccessibleInterface* findNamed(QAccessibleInterface* from, const QString& name)
{
    if (!from)
        return nullptr;
    if (from->text(QAccessible::Name) == name)
        return from;
    for (int i = 0; i < from->childCount(); ++i)
        if (QAccessibleInterface* found = findNamed(from->child(i), name))
            return found;
    return nullptr;
}

// What a screen reader reads under an accessible name of the display.
QString readOut(QWidget* display, const QString& name)
{
    QAccessibleInterface* found = findNamed(QAccessible::queryAccessibleInterface(display), name);
    return found ? found->text(QAccessible::Value) : QStringLiteral("<no %1>").arg(name);
}

// The chain as screen readers get it: its items, the selected one in brackets.
QString readChain(QWidget* display)
{
    QAccessibleInterface* chain =
        findNamed(QAccessible::queryAccessibleInterface(display), QStringLiteral("audience chain"));
    if (!chain || chain->role() != QAccessible::List)
        return QStringLiteral("<no list>");
    QStringList items;
    for (int i = 0; i < chain->childCount(); ++i) {
        QAccessibleInterface* item = chain->child(i);
        const QString name = item->text(QAccessible::Name);
        items.append(item->state().selected ? u'[' + name + u']' : name);
    }
    return items.join(u' ');
}

class ActivationCount : public QObject {
public:
    int of(QObject* window) const { return m_counts.value(window); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++m_counts[watched];
        return false;
    }

private:
    QHash<QObject*, int> m_counts;
};

} // namespace

class AudienceDisplayTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void menuItemOpensAndClosesIt();
    void ctrlDReachesItFromTextBoxes_data();
    void ctrlDReachesItFromTextBoxes();
    void followsAScriptedRound_data();
    void followsAScriptedRound();
    void announcementsShowWhileTheirMessageIsOpen();
    void intervalScreenAfterAFarewellAndALoad();
    void neverTakesFocusOrActivation();
    void layoutFitsEveryStage_data();
    void layoutFitsEveryStage();
    void fullScreenByKeysAndDoubleClick();
    void remembersItsPlace();
    void programEndsWithTheMainWindow();

private:
    AudienceDisplay* open();

    std::unique_ptr<ShowFixture> m_show;
};

void AudienceDisplayTest::init()
{
    // Each test on a place not remembered from another.
    QSettings(QSettings::UserScope, QStringLiteral("quandrel"), QStringLiteral("quandrel")).clear();
    if (!m_show) {
        m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
        m_show->show();
    }
}

void AudienceDisplayTest::cleanup()
{
    // The scripted round runs on through its rows; other tests start afresh.
    if (QString(QTest::currentTestFunction()) != QLatin1String("followsAScriptedRound")
        || QString(QTest::currentDataTag()) == QLatin1String("two correct and a bank")) {
        if (AudienceDisplay* display = m_show->window().audience().display())
            display->close();
        m_show.reset();
    }
}

AudienceDisplay* AudienceDisplayTest::open()
{
    m_show->ui().audiencedisplay->trigger();
    AudienceDisplay* display = m_show->window().audience().display();
    if (display)
        (void)QTest::qWaitForWindowExposed(display);
    return display;
}

void AudienceDisplayTest::menuItemOpensAndClosesIt()
{
    MainControls& ui = m_show->ui();
    const QList<QAction*> items = ui.statistics->actions();
    QVERIFY(items.size() >= 5);
    QVERIFY(items.at(items.size() - 2)->isSeparator());
    QCOMPARE(items.last(), ui.audiencedisplay);
    QCOMPARE(ui.audiencedisplay->text(), QStringLiteral("Audience Display"));
    QCOMPARE(ui.audiencedisplay->shortcut(), QKeySequence(QStringLiteral("Ctrl+D")));
    QVERIFY(ui.audiencedisplay->isCheckable());
    QVERIFY(!ui.audiencedisplay->isChecked());

    AudienceDisplay* display = open();
    QVERIFY(display);
    QVERIFY(ui.audiencedisplay->isChecked());
    QCOMPARE(display->windowTitle(), QStringLiteral("Audience Display"));
    // One screen: an ordinary window to be dragged to a projector.
    QVERIFY(!display->isFullScreenShown());

    // Its own close (the title bar's button) unticks the item.
    display->close();
    QTRY_VERIFY(!m_show->window().audience().display());
    QVERIFY(!ui.audiencedisplay->isChecked());

    // The item closes it as well.
    display = open();
    QVERIFY(display);
    QPointer<AudienceDisplay> watched = display;
    ui.audiencedisplay->trigger();
    QVERIFY(!ui.audiencedisplay->isChecked());
    QTRY_VERIFY(!watched);
}

void AudienceDisplayTest::ctrlDReachesItFromTextBoxes_data()
{
    QTest::addColumn<QString>("focus");
    for (const char* focus : {"Text1", "txttime", "cmdStart"})
        QTest::newRow(focus) << QString::fromLatin1(focus);
}

void AudienceDisplayTest::ctrlDReachesItFromTextBoxes()
{
    QFETCH(QString, focus);
    auto* target = m_show->window().findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    const QString before = qobject_cast<QLineEdit*>(target) ? qobject_cast<QLineEdit*>(target)->text() : QString();
    QTest::keyClick(target, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(m_show->window().audience().display());
    QVERIFY(m_show->ui().audiencedisplay->isChecked());
    if (auto* box = qobject_cast<QLineEdit*>(target))
        QCOMPARE(box->text(), before);
    QTest::keyClick(target, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!m_show->ui().audiencedisplay->isChecked());
}

void AudienceDisplayTest::followsAScriptedRound_data()
{
    // Each row is one step of a round, played on from the row before.
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("message");
    // Over a round the heading is the round's number.
    QString letsPlay = QStringLiteral("Round 1");
    QTest::newRow("opened between rounds") << "open" << ChainLit("") << "£0" << "£0" << "0:00" << "" << "";
    QTest::newRow("start") << "start" << ChainLit("") << "£0" << "£0" << "3:00" << "Dee" << letsPlay;
    QTest::newRow("correct") << "correct" << ChainLit("£20") << "£0" << "£0" << "3:00" << "Raj" << letsPlay;
    QTest::newRow("correct again") << "correct" << ChainLit("£50") << "£0" << "£0" << "3:00" << "Lou" << letsPlay;
    QTest::newRow("bank") << "bank" << ChainLit("") << "£50" << "£50" << "3:00" << "Lou" << letsPlay;
    QTest::newRow("17 seconds") << "17 ticks" << ChainLit("") << "£50" << "£50" << "2:43" << "Lou" << letsPlay;
    QTest::newRow("correct, then wrong") << "correct wrong" << ChainLit("") << "£50" << "£50" << "2:43" << "Raj"
                                         << letsPlay;
    QTest::newRow("nine correct bank the top") << "9 correct" << ChainLit("") << "£1,050" << "£1,050" << "2:43"
                                               << "Raj" << letsPlay;
    QTest::newRow("last ten seconds") << "to 0:09" << ChainLit("") << "£1,050" << "£1,050" << "0:09" << "Raj"
                                      << letsPlay;
    // Dee and Raj stand at 4, Lou at 4.05 with the first bank.
    QTest::newRow("stop") << "stop" << ChainLit("") << "£1,050" << "£1,050" << "0:00" << ""
                          << "Statistically,  Dee  is the Quandrel";
    // Once the farewell's box is closed, the players still in the game.
    QTest::newRow("voted off") << "remove Dee" << ChainLit("") << "£1,050" << "£1,050" << "0:00" << "" << "";
    letsPlay = QStringLiteral("Round 2");
    QTest::newRow("next round, the strongest link first") << "start" << ChainLit("") << "£0" << "£1,050" << "3:00"
                                                          << "Lou" << letsPlay;
    QTest::newRow("two correct and a bank") << "correct correct bank" << ChainLit("") << "£50" << "£1,100"
                                            << "3:00" << "Lou" << letsPlay;
}

void AudienceDisplayTest::followsAScriptedRound()
{
    QFETCH(QString, step);
    QFETCH(QString, chain);
    QFETCH(QString, bank);
    QFETCH(QString, total);
    QFETCH(QString, clock);
    QFETCH(QString, player);
    QFETCH(QString, message);
    MainControls& ui = m_show->ui();
    if (step == QLatin1String("open"))
        QVERIFY(open());
    else
        QVERIFY2(PlayRoundStep(*m_show, step), qPrintable(step));

    AudienceDisplay* display = m_show->window().audience().display();
    QVERIFY(display);
    QCOMPARE(readChain(display), chain);
    QCOMPARE(readOut(display, QStringLiteral("audience bank")), bank);
    QCOMPARE(readOut(display, QStringLiteral("audience total")), total);
    QCOMPARE(readOut(display, QStringLiteral("audience clock")), clock);
    QCOMPARE(readOut(display, QStringLiteral("audience player")), player);
    QCOMPARE(readOut(display, QStringLiteral("audience message")), message);

    // What the main window shows agrees, where it shows the same.
    if (m_show->window().progress().phase == ShowPhase::Running) {
        QCOMPARE(player, ui.Text1->text());
        QCOMPARE(clock, ClockText(ui.txttime->text().toInt()));
    }
    // The last ten seconds in red.
    auto* clockLabel = display->findChild<AudienceLabel*>(QStringLiteral("audienceclock"));
    QCOMPARE(clockLabel->look().ink.red() > 200 && clockLabel->look().ink.green() < 120,
             clock == QLatin1String("0:09"));
}

void AudienceDisplayTest::announcementsShowWhileTheirMessageIsOpen()
{
    AudienceDisplay* display = open();
    QVERIFY(display);
    QStringList shownWhileOpen;
    m_show->messages().setOnMessage(
        [&](const SeamEvent&) { shownWhileOpen.append(readOut(display, QStringLiteral("audience message"))); });
    Press(m_show->ui().cmdStart);
    m_show->ui().Timer1->stop();
    Press(m_show->ui().right);
    Press(m_show->ui().cmdstop);
    Press(m_show->ui().cmdStart);
    m_show->ui().Timer1->stop();
    QCOMPARE(shownWhileOpen, m_show->messages().messageTexts());
    QCOMPARE(shownWhileOpen.size(), 4);
}

void AudienceDisplayTest::intervalScreenAfterAFarewellAndALoad()
{
    AudienceDisplay* display = open();
    QVERIFY(display);
    MainControls& ui = m_show->ui();
    const auto players = [&] {
        return display->view()->players()->items();
    };
    const auto playRound = [&] {
        Press(ui.cmdStart);
        ui.Timer1->stop();
        Press(ui.right);
        Press(ui.cmdstop);
    };
    playRound();
    QVERIFY(readOut(display, QStringLiteral("audience message")).startsWith(QLatin1String("Statistically")));

    // The farewell while its box is open; then the logo and the players left.
    QString duringFarewell;
    m_show->messages().setOnMessage(
        [&](const SeamEvent&) { duringFarewell = readOut(display, QStringLiteral("audience message")); });
    m_show->messages().answer(QStringLiteral("Raj"));
    ui.peopleremove->trigger();
    QCOMPARE(duringFarewell, QStringLiteral("Raj, You Are The Quandrel\r\n           Goodbye."));
    QCOMPARE(readOut(display, QStringLiteral("audience message")), QString());
    QVERIFY(display->view()->part(AudiencePart::Logo)->isVisible());
    QCOMPARE(players(), (QStringList{"Dee", "Lou"}));

    // Another verdict, then a list loaded: the new players, no old verdict.
    m_show->messages().setOnMessage({});
    playRound();
    QVERIFY(!readOut(display, QStringLiteral("audience lowest")).isEmpty());
    // A list copied into the roster file while a player-list dialog is open,
    // as Load does; the main window takes it up when it is active again.
    QWidget* dialog = m_show->window().lists().openSaveForm();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QApplication::setActiveWindow(dialog);
    m_show->writeRoster(CrLfLines({"Kim", "Sam", "Ola"}));
    dialog->close();
    QApplication::setActiveWindow(&m_show->window());
    QTRY_COMPARE(players(), (QStringList{"Kim", "Sam", "Ola"}));
    QCOMPARE(readOut(display, QStringLiteral("audience message")), QString());
    QCOMPARE(readOut(display, QStringLiteral("audience lowest")), QString());
    QVERIFY(display->view()->part(AudiencePart::Logo)->isVisible());
    QVERIFY(!display->view()->part(AudiencePart::Lowest)->isVisible());
}

void AudienceDisplayTest::neverTakesFocusOrActivation()
{
    QuandrelWindow& window = m_show->window();
    MainControls& ui = m_show->ui();
    // Written behind the program's back: a listing of the roster would show it.
    m_show->writeRoster(CrLfLines({"Kim"}));
    // Every activation any window gets.
    ActivationCount activations;
    qApp->installEventFilter(&activations);

    AudienceDisplay* display = open();
    QVERIFY(display);
    QVERIFY(display->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QVERIFY(display->testAttribute(Qt::WA_ShowWithoutActivating));
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QVERIFY(ui.Text1->hasFocus());
    for (QWidget* part : display->findChildren<QWidget*>())
        QCOMPARE(part->focusPolicy(), Qt::NoFocus);

    // A double-click on it (to toggle full screen) takes nothing either.
    QTest::mouseDClick(display->view(), Qt::LeftButton);
    QTest::qWait(50);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), ui.Text1);
    QCOMPARE(m_show->names(), (QStringList{"Dee", "Raj", "Lou"}));

    // Play goes on with the display following, the main window keeping hold.
    Press(ui.cmdStart);
    ui.Timer1->stop();
    Press(ui.right);
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &window);

    // After a player-list dialog the roster is listed again, as ever.
    QWidget* dialog = window.lists().openSaveForm();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    m_show->writeRoster(CrLfLines({"Sam"}));
    dialog->close();
    QTRY_VERIFY(window.isActiveWindow());
    QTRY_COMPARE(m_show->names(), QStringList{"Sam"});
    QVERIFY(display->isVisible());
    // An X server gives a window that takes no focus no activation at all; the
    // offscreen platform activates every window it shows, and the display hands
    // the activation straight back.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QCOMPARE(activations.of(display), 0);
}

void AudienceDisplayTest::layoutFitsEveryStage_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("stage");
    const QList<QPair<const char*, AudienceStage>> stages = {{"lobby", AudienceStage::Lobby},
                                                             {"announcement", AudienceStage::Announcement},
                                                             {"round", AudienceStage::Round},
                                                             {"verdict", AudienceStage::Verdict},
                                                             {"farewell", AudienceStage::Farewell}};
    for (QSize size : {QSize(1280, 720), QSize(3840, 2160), QSize(1024, 768)})
        for (const auto& [name, stage] : stages)
            QTest::addRow("%dx%d %s", size.width(), size.height(), name) << size << int(stage);
}

void AudienceDisplayTest::layoutFitsEveryStage()
{
    QFETCH(QSize, size);
    QFETCH(int, stage);
    // The longest texts a show may bring: twenty players, long names, the
    // longest announcement, a large bank.
    AudienceScene scene;
    scene.stage = AudienceStage(stage);
    const QStringList values{"£1,000", "£800", "£600", "£450", "£300", "£200", "£100", "£50", "£20"};
    std::copy(values.begin(), values.end(), scene.chain.begin());
    scene.chainLevel = 4;
    scene.bank = QStringLiteral("£12,345");
    scene.total = QStringLiteral("£1,234,567");
    scene.clock = QStringLiteral("12:59");
    scene.clockPaused = true;
    const QString longName = QStringLiteral("Bartholomew Featherstonehaugh-Whitcombe");
    scene.player = longName;
    scene.lowest = longName;
    scene.strongest = longName;
    scene.message = scene.stage == AudienceStage::Farewell
        ? longName + QStringLiteral(", You Are The Quandrel\r\n           Goodbye.")
        : QStringLiteral("We'll start with the strongest link from the last round, that's ") + longName
            + QStringLiteral("...");
    for (int i = 1; i <= 20; ++i)
        scene.players.append(i % 4 == 0 ? longName : QStringLiteral("Player %1").arg(i));

    AudienceView view;
    view.resize(size);
    view.showScene(scene);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect whole = view.rect();

    QList<QWidget*> shown;
    for (int part = 0; part < kAudienceParts; ++part)
        if (QWidget* widget = view.part(AudiencePart(part)); !widget->isHidden())
            shown.append(widget);
    QVERIFY(shown.size() >= 2);
    for (QWidget* widget : shown) {
        QVERIFY2(whole.contains(widget->geometry()), qPrintable(widget->objectName()));
        for (QWidget* other : shown)
            if (other != widget)
                QVERIFY2(!widget->geometry().intersects(other->geometry()),
                         qPrintable(widget->objectName() + u'/' + other->objectName()));
    }
    // No text cut off: each stands whole inside its own rectangle.
    QList<AudienceLabel*> labels = view.findChildren<AudienceLabel*>();
    int checked = 0;
    for (AudienceLabel* label : labels) {
        if (!label->isVisibleTo(&view) || label->text().isEmpty())
            continue;
        const QRectF inside = QRectF(label->rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        QVERIFY2(inside.contains(label->textRect()),
                 qPrintable(label->objectName() + u' ' + label->text() + u' '
                            + QString::number(label->textRect().width()) + u'>'
                            + QString::number(label->width())));
        QVERIFY2(label->fitted().font.pixelSize() >= size.height() / 80, qPrintable(label->objectName()));
        ++checked;
    }
    QVERIFY(checked >= 1);
}

void AudienceDisplayTest::fullScreenByKeysAndDoubleClick()
{
    AudienceDisplay* display = open();
    QVERIFY(display);
    const QRect windowed = display->geometry();
    QVERIFY(!display->isFullScreenShown());

    QTest::keyClick(display, Qt::Key_F11);
    QVERIFY(display->isFullScreenShown());
    QTRY_COMPARE(display->geometry(), display->screen()->geometry());
    QTest::keyClick(display, Qt::Key_Escape);
    QVERIFY(!display->isFullScreenShown());
    QTRY_COMPARE(display->geometry(), windowed);
    // Esc never goes into full screen.
    QTest::keyClick(display, Qt::Key_Escape);
    QVERIFY(!display->isFullScreenShown());

    QTest::mouseDClick(display->view(), Qt::LeftButton);
    QVERIFY(display->isFullScreenShown());
    QTest::mouseDClick(display->view(), Qt::LeftButton);
    QVERIFY(!display->isFullScreenShown());

    // From the main window, where the keyboard is, F11 toggles it too.
    m_show->ui().Text1->setFocus();
    QTest::keyClick(m_show->ui().Text1, Qt::Key_F11);
    QVERIFY(display->isFullScreenShown());
    display->close();
    QTRY_VERIFY(!m_show->window().audience().fullScreenKey()->isEnabled());
}

void AudienceDisplayTest::remembersItsPlace()
{
    AudienceDisplay* display = open();
    QVERIFY(display);
    const QRect moved(QPoint(40, 30), QSize(400, 225));
    display->setGeometry(moved);
    QTRY_COMPARE(display->geometry(), moved);
    display->close();
    QTRY_VERIFY(!m_show->window().audience().display());

    display = open();
    QVERIFY(display);
    QTRY_COMPARE(display->geometry(), moved);
    display->setFullScreenShown(true);
    display->close();
    QTRY_VERIFY(!m_show->window().audience().display());
    display = open();
    QVERIFY(display->isFullScreenShown());
    display->setFullScreenShown(false);
    QTRY_COMPARE(display->geometry(), moved);
    display->close();
    QTRY_VERIFY(!m_show->window().audience().display());

    // A screen that is gone: an ordinary window on the main window's screen.
    auto settings = std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("quandrel"),
                                                QStringLiteral("quandrel"));
    settings->setValue(QStringLiteral("AudienceDisplay/screen"), QStringLiteral("gone"));
    settings->setValue(QStringLiteral("AudienceDisplay/fullScreen"), true);
    settings.reset();
    display = open();
    QVERIFY(display);
    QVERIFY(!display->isFullScreenShown());
    QCOMPARE(display->screen(), m_show->window().screen());
    QVERIFY(display->screen()->availableGeometry().contains(display->geometry()));
}

void AudienceDisplayTest::programEndsWithTheMainWindow()
{
    QVERIFY(open());
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QTimer::singleShot(0, &m_show->window(), [this] { m_show->window().close(); });
    // Were the display to keep the program alive, this ends the loop instead.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(3); });
    QCOMPARE(QApplication::exec(), 0);
    QTRY_VERIFY(!m_show->window().audience().display());
}

int main(int argc, char** argv)
{
    // Settings of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    AudienceDisplayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_audience_display.moc"
