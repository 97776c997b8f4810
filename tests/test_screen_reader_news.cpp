// What a screen reader hears of the show, on a desktop where one is on: each
// change told once the show has settled, through a notification that appears
// without taking the focus; the clock in the focused time box silent between
// its marks; and the focus back on a control, told, when a message box closes.
#include "round/RoundClock.h"
#include "feed/RunHandler.h"
#include "support/ShowFixture.h"
#include "access/FocusAfterDialogs.h"
#include "access/ScreenReaderNotice.h"
#include "access/ShowAnnouncer.h"
#include "controls/TextPanel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct Heard {
    QStringList notices;             // the notification's name each time it appeared
    QList<QObject*> focused;         // objects told to have the focus
    int timeBoxEvents = 0;
    int otherTextEvents = 0;
    QObject* timeBox = nullptr;
};

Heard* g_heard = nullptr;

void listen(QAccessibleEvent* event)
{
    if (!g_heard)
        return;
    QObject* object = event->object();
    if (event->type() == QAccessible::ObjectShow) {
        if (auto* notice = qobject_cast<ScreenReaderNotice*>(object)) {
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(notice);
            QCOMPARE_EQ(reader->role(), QAccessible::Notification);
            g_heard->notices.append(reader->text(QAccessible::Name));
        }
    } else if (event->type() == QAccessible::Focus) {
        g_heard->focused.append(object);
    } else if (object == g_heard->timeBox) {
        ++g_heard->timeBoxEvents;
    } else if (event->type() == QAccessible::TextUpdated) {
        ++g_heard->otherTextEvents;
    }
}

// Each wait below is for an event: the next notice, or a marker that comes
// after anything that could wrongly be told. A moment when nothing should be
// told ends with a View item turned, whose notice says only that item
// unless something else waited to be told with it.
constexpr int kNoticeTimeoutMs = 10000;

} // namespace

class ScreenReaderNewsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void aRoundIsToldStepByStep();
    void theMenusAreTold();
    void theFocusedClockSpeaksOnlyAtItsMarks();
    void theFocusLandsOnAControlAfterAMessage();

private:
    Heard m_heard;
};

void ScreenReaderNewsTest::initTestCase()
{
    QAccessible::installUpdateHandler(listen);
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
}

void ScreenReaderNewsTest::init()
{
    m_heard = Heard();
    g_heard = &m_heard;
}

void ScreenReaderNewsTest::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
    g_heard = nullptr;
}

void ScreenReaderNewsTest::aRoundIsToldStepByStep()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    MainControls& ui = show.ui();
    QWidget* focus = QApplication::focusWidget();
    ui.cmdStart->click();
    // The clock is left to the test.
    ui.Timer1->stop();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 1, kNoticeTimeoutMs);
    // Several changes within one moment are told once, as they stand at its end.
    ui.right->click();
    ui.right->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 2, kNoticeTimeoutMs);
    ui.cmdbank->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 3, kNoticeTimeoutMs);
    ui.wrong->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 4, kNoticeTimeoutMs);
    // The round's end tells nothing of its own: the marker's notice comes alone.
    ui.cmdstop->click();
    ui.logo->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 5, kNoticeTimeoutMs);
    QCOMPARE(m_heard.notices, (QStringList{"Dee. £20. Bank £0. 180 seconds.", "Lou. £100. Bank £0.",
                                           "Lou. £20. Bank £50.", "Dee. £20. Bank £50.", "Logo hidden."}));
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(!ui.quandrel->findChild<ScreenReaderNotice*>()->isVisible()
            || ui.quandrel->findChild<ScreenReaderNotice*>()->size() == QSize(1, 1));
}

void ScreenReaderNewsTest::theMenusAreTold()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    MainControls& ui = show.ui();
    ui.peopleview->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 1, kNoticeTimeoutMs);
    ui.logo->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 2, kNoticeTimeoutMs);
    ui.ongoingstats->trigger();
    ui.Velmora->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 3, kNoticeTimeoutMs);
    show.messages().answer(QStringLiteral("Kim"));
    ui.peopleadd->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 4, kNoticeTimeoutMs);
    QCOMPARE(m_heard.notices, (QStringList{"2 players: Dee, Raj.", "Logo hidden.",
                                           "Ongoing Stats shown. Velmora shown.", "3 players: Dee, Raj, Kim."}));
}

void ScreenReaderNewsTest::theFocusedClockSpeaksOnlyAtItsMarks()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    MainControls& ui = show.ui();
    m_heard.timeBox = ui.txttime;
    ui.txttime->setText(QStringLiteral("12"));
    ui.cmdStart->click();
    ui.Timer1->stop();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 1, kNoticeTimeoutMs);
    ui.txttime->setFocus();
    QVERIFY(ui.txttime->hasFocus());
    m_heard.notices.clear();
    m_heard.timeBoxEvents = 0;
    // Each tick on its own, ended by the marker: 11, 9 and 8 seconds are not
    // told, 10 is.
    const QStringList logo = {QStringLiteral("Logo hidden."), QStringLiteral("Logo shown.")};
    QStringList expected;
    for (int tick = 0; tick < 4; ++tick) {
        RunHandler(show.ctx(), ClockTick);
        if (ui.txttime->text() == QLatin1String("10")) {
            expected.append(QStringLiteral("10 seconds."));
            QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), expected.size(), kNoticeTimeoutMs);
        }
        ui.logo->trigger();
        expected.append(logo[tick % 2]);
        QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), expected.size(), kNoticeTimeoutMs);
    }
    QCOMPARE(ui.txttime->text(), QStringLiteral("8"));
    QCOMPARE(m_heard.timeBoxEvents, 0);
    QCOMPARE(m_heard.notices, expected);
    // Read on demand, the box says what it shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(ui.txttime)->text(QAccessible::Value), QStringLiteral("8"));
    // Other changes are still told while the box has the focus.
    const int before = m_heard.otherTextEvents;
    ui.right->click();
    QTRY_VERIFY_WITH_TIMEOUT(m_heard.otherTextEvents > before, kNoticeTimeoutMs);
    // Out of the focus, the box's changes are told as any other.
    ui.Command1->setFocus();
    RunHandler(show.ctx(), ClockTick);
    QVERIFY(m_heard.timeBoxEvents > 0);
}

void ScreenReaderNewsTest::theFocusLandsOnAControlAfterAMessage()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    MainControls& ui = show.ui();
    ui.cmdStart->setFocus();
    QVERIFY(ui.cmdStart->hasFocus());
    // As at a round's start: a message box, after which Start is greyed and
    // Correct shows and can be pressed.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QTRY_VERIFY(QApplication::activeWindow() == QApplication::activeModalWidget());
        ui.cmdStart->setEnabled(false);
        ui.right->setEnabled(true);
        ui.right->show();
        QApplication::activeModalWidget()->close();
    });
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Start"), QStringLiteral("Let's Play The Quandrel"),
                    QMessageBox::Ok, ui.quandrel);
    box.exec();
    QTRY_VERIFY(ui.quandrel->isActiveWindow());
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.right));
    QTRY_VERIFY(m_heard.focused.contains(ui.right));

    // With the control that had the focus still usable, the focus stays there
    // and is told again once the window is back.
    m_heard.focused.clear();
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QTRY_VERIFY(QApplication::activeWindow() == QApplication::activeModalWidget());
        QApplication::activeModalWidget()->close();
    });
    QMessageBox about(QMessageBox::NoIcon, QStringLiteral("About The Quandrel Computer"), QStringLiteral("About"),
                      QMessageBox::Ok, ui.quandrel);
    about.exec();
    QTRY_VERIFY(ui.quandrel->isActiveWindow());
    QTRY_VERIFY(m_heard.focused.contains(ui.right));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.right));
}

QTEST_MAIN(ScreenReaderNewsTest)
#include "test_screen_reader_news.moc"
