// The room's cues through a real sound server: a PulseAudio daemon of the
// test's own with a null sink, recorded from its monitor. Each cue is heard
// after its event and within half a second; nothing is heard with View >
// Sound unticked, after Undo, or while the clock is paused; the last ten
// seconds give ten ticks, the last three higher; a server gone mid-show
// leaves the program silent with one line in the log.
#include "sound/RoomSound.h"
#include "sound/SoundWindow.h"
#include "support/ShowFixture.h"
#include "support/SoundServer.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kHalfSecond = SoundServer::kRate / 2;

QStringList g_soundLog;

void keepSoundLines(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QStringLiteral("Sound:")))
        g_soundLog.append(text);
    else
        qt_message_output(type, context, text);
}

} // namespace

class RoomSoundTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cuesFollowTheirEvents();
    void nothingWhenMutedUndoneOrPaused();
    void lastTenSecondsGiveTenTicks();
    void settingsWindowAndItemsAreKept();
    void serverGoneMidShowLeavesItSilent();

private:
    // Waits `ms`, then returns the sounds recorded since `from`.
    QList<HeardSound> heardAfter(qint64 from, int ms);
    void startRound(int seconds);

    QTemporaryDir m_config;
    std::unique_ptr<SoundServer> m_server;
    std::unique_ptr<ShowFixture> m_show;
    RoomSound* m_sound = nullptr;
};

void RoomSoundTest::initTestCase()
{
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    m_server = std::make_unique<SoundServer>();
    QVERIFY2(m_server->problem().isEmpty(), qPrintable(m_server->problem()));
    QVERIFY(m_server->record());
    qInstallMessageHandler(keepSoundLines);
}

void RoomSoundTest::init()
{
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
    m_show->show();
    QTRY_VERIFY(m_sound = m_show->window().findChild<RoomSound*>());
    QTRY_VERIFY_WITH_TIMEOUT(!m_sound->device().isEmpty(), 10000);
    g_soundLog.clear();
}

void RoomSoundTest::cleanup()
{
    m_show.reset();
    m_sound = nullptr;
}

QList<HeardSound> RoomSoundTest::heardAfter(qint64 from, int ms)
{
    QTest::qWait(ms);
    m_server->take();
    return m_server->soundsIn(from, m_server->samples().size());
}

void RoomSoundTest::startRound(int seconds)
{
    m_show->ui().txttime->setText(QString::number(seconds));
    m_show->ui().cmdStart->click();
}

void RoomSoundTest::cuesFollowTheirEvents()
{
    MainControls& ui = m_show->ui();
    const struct {
        const char* event;
        std::function<void()> happen;
    } events[] = {
        {"round start", [&] { startRound(60); }},
        {"Correct", [&] { ui.right->click(); }},
        {"Wrong", [&] { ui.wrong->click(); }},
        {"Bank", [&] { ui.cmdbank->click(); }},
        {"Stop: the verdict", [&] { ui.cmdstop->click(); }},
    };
    for (const auto& event : events) {
        // Quiet before the event, a cue after it within half a second.
        QVERIFY2(heardAfter(m_server->take(), 300).isEmpty(), event.event);
        const qint64 at = m_server->take();
        event.happen();
        const QList<HeardSound> heard = heardAfter(at, 1200);
        QVERIFY2(!heard.isEmpty(), event.event);
        QVERIFY2(heard.first().start - at < kHalfSecond,
                 qPrintable(QStringLiteral("%1 heard %2 ms after").arg(event.event).arg(
                     (heard.first().start - at) * 1000 / SoundServer::kRate)));
        QTest::qWait(600);
    }
    QCOMPARE(g_soundLog, QStringList());
}

void RoomSoundTest::nothingWhenMutedUndoneOrPaused()
{
    MainControls& ui = m_show->ui();
    startRound(60);
    QTest::qWait(1500);

    m_sound->soundItem()->trigger();
    QVERIFY(!m_sound->soundItem()->isChecked());
    qint64 at = m_server->take();
    ui.right->click();
    QVERIFY2(heardAfter(at, 1000).isEmpty(), "a Correct with Sound unticked");
    // Ctrl+M ticks it again.
    QTest::keySequence(&m_show->window(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(m_sound->soundItem()->isChecked());

    at = m_server->take();
    ui.undo->trigger();
    QVERIFY2(heardAfter(at, 1000).isEmpty(), "Undo");
    ui.redo->trigger();
    QVERIFY2(heardAfter(at, 1000).isEmpty(), "Redo");

    // The last seconds paused: no tick until the clock runs again.
    ui.cmdstop->click();
    QTest::qWait(2000);
    startRound(8);
    ui.pauseclock->trigger();
    QTest::qWait(1500);
    at = m_server->take();
    QVERIFY2(heardAfter(at, 2500).isEmpty(), "ticks while paused");
    ui.pauseclock->trigger();
    QVERIFY2(!heardAfter(at, 1500).isEmpty(), "ticks once the clock runs again");
    ui.cmdstop->click();
}

void RoomSoundTest::lastTenSecondsGiveTenTicks()
{
    startRound(12);
    QTest::qWait(1500);
    const qint64 at = m_server->take();
    const QList<HeardSound> heard = heardAfter(at, 11500);
    QList<HeardSound> ticks;
    for (const HeardSound& sound : heard)
        if (sound.length < SoundServer::kRate / 6)
            ticks.append(sound);
    QCOMPARE(ticks.size(), 10);
    // A second apart: nine seconds from the first to the last (a loaded
    // machine may hold one back a little).
    const qint64 span = (ticks.last().start - ticks.first().start) * 1000 / SoundServer::kRate;
    QVERIFY2(span > 8500 && span < 9800, qPrintable(QString::number(span)));
    for (int i = 1; i < ticks.size(); ++i) {
        const qint64 apart = (ticks[i].start - ticks[i - 1].start) * 1000 / SoundServer::kRate;
        QVERIFY2(apart > 700 && apart < 1300, qPrintable(QString::number(apart)));
    }
    // 3, 2 and 1 higher than 10 to 4.
    const auto pitch = [&ticks](int from, int to) {
        std::vector<int> crossings;
        for (int i = from; i < to; ++i)
            crossings.push_back(ticks[i].zeroCrossings);
        std::sort(crossings.begin(), crossings.end());
        return crossings[crossings.size() / 2];
    };
    QVERIFY(pitch(7, 10) > pitch(0, 7) * 5 / 4);
    // The clock's 0: a long buzzer, the second after the last tick.
    const HeardSound& zero = heard.at(heard.indexOf(ticks.last()) + 1);
    QVERIFY(zero.length > SoundServer::kRate / 2);
}

void RoomSoundTest::settingsWindowAndItemsAreKept()
{
    QAction* item = m_sound->soundItem();
    QCOMPARE(item->text(), QStringLiteral("Sound"));
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
    QVERIFY(item->isCheckable());
    QCOMPARE(m_sound->settingsItem()->text(), QStringLiteral("Sound Settings..."));
    const QList<QAction*> items = m_show->ui().statistics->actions();
    // Among the program's own items after Browser Scoreboard, behind a separator of their own.
    const qsizetype scoreboard = items.indexOf(m_show->ui().browserscoreboard);
    const qsizetype sound = items.indexOf(item);
    QVERIFY(sound > scoreboard + 1);
    QVERIFY(items.at(sound - 1)->isSeparator());
    QCOMPARE(items.at(sound + 1), m_sound->settingsItem());
    QCOMPARE(items.last(), m_show->ui().audiencedisplay);

    m_sound->settingsItem()->trigger();
    SoundWindow* window = m_sound->settingsWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Sound Settings"));
    for (QWidget* control : {static_cast<QWidget*>(window->volumeSlider()), static_cast<QWidget*>(window->deviceBox()),
                             static_cast<QWidget*>(window->testButton())})
        QVERIFY2(!control->accessibleName().isEmpty() && !control->objectName().isEmpty(),
                 control->metaObject()->className());
    QCOMPARE(window->deviceBox()->itemText(0), QStringLiteral("System default"));
    QVERIFY(window->deviceBox()->count() >= 2);

    // Test plays a cue, here on the test's sink chosen by name.
    window->deviceBox()->setCurrentIndex(1);
    emit window->deviceBox()->activated(1);
    window->volumeSlider()->setValue(40);
    QTRY_VERIFY(!m_sound->device().isEmpty());
    qint64 at = m_server->take();
    window->testButton()->click();
    const QList<HeardSound> heard = heardAfter(at, 1000);
    QVERIFY(!heard.isEmpty());

    // Remembered by the next start, Sound unticked too; and unticked stays silent.
    item->trigger();
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj"}));
    m_show->show();
    QTRY_VERIFY(m_sound = m_show->window().findChild<RoomSound*>());
    QVERIFY(!m_sound->soundItem()->isChecked());
    QCOMPARE(m_sound->settings().volume, 40);
    QVERIFY(!m_sound->settings().device.isEmpty());
    at = m_server->take();
    startRound(60);
    QVERIFY2(heardAfter(at, 1000).isEmpty(), "a round's start with Sound unticked");
    m_sound->soundItem()->trigger();
    m_sound->settingsItem()->trigger();
    m_sound->settingsWindow()->deviceBox()->setCurrentIndex(0);
    emit m_sound->settingsWindow()->deviceBox()->activated(0);
    m_sound->settingsWindow()->volumeSlider()->setValue(100);
}

void RoomSoundTest::serverGoneMidShowLeavesItSilent()
{
    startRound(60);
    QTest::qWait(500);
    m_server->kill();
    for (QPushButton* button : {m_show->ui().right, m_show->ui().wrong, m_show->ui().cmdbank}) {
        button->click();
        QTest::qWait(300);
    }
    QTRY_COMPARE(g_soundLog.size(), 1);
    QTest::qWait(1000);
    QCOMPARE(g_soundLog.size(), 1);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(window));
    // The show goes on.
    QCOMPARE(m_show->state().rightScore[1], 1.0f);
    m_show->ui().cmdstop->click();
}

QTEST_MAIN(RoomSoundTest)
#include "test_room_sound.moc"
