// What a screen reader hears of the show, on a desktop where one is on: each
// change told once the show has settled, through a notification that appears
// without taking the focus, its words in a label inside it; the clock in the
// focused time box silent between its marks; and the focus back on a control,
// told, when a message box closes: the one the quiz master had it on.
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
#include <QMenuBar>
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
            // Screen readers keep a notification's labels in their history,
            // and say them once: the notification has no name of its own.
            QCOMPARE_EQ(reader->text(QAccessible::Name), QString());
            QCOMPARE_EQ(reader->childCount(), 1);
            QAccessibleInterface* label = reader->child(0);
            QCOMPARE_EQ(label->role(), QAccessible::StaticText);
            QVERIFY(!label->state().invisible);
            g_heard->notices.append(label->text(QAccessible::Name));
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
    void theFocusReturnsToTheQuizMastersControl();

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
    ui.undo->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 5, kNoticeTimeoutMs);
    ui.redo->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 6, kNoticeTimeoutMs);
    // The round's end tells nothing of its own: the marker's notice comes alone.
    ui.cmdstop->click();
    ui.logo->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 7, kNoticeTimeoutMs);
    QCOMPARE(m_heard.notices,
             (QStringList{"Dee. £20. Bank £0. 180 seconds.", "Correct, Dee. Correct, Raj. Lou for £100.",
                          "Banked £50, Lou. Lou for £20. Bank £50.", "Wrong, Lou. Dee for £20.",
                          "Undo Wrong for Lou. Lou for £20.", "Redo Wrong for Lou. Dee for £20.", "Logo hidden."}));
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
    ui.audiencedisplay->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 5, kNoticeTimeoutMs);
    ui.audiencedisplay->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 6, kNoticeTimeoutMs);
    ui.Command2->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 7, kNoticeTimeoutMs);
    ui.Command1->click();
    QTRY_COMPARE_WITH_TIMEOUT(m_heard.notices.size(), 8, kNoticeTimeoutMs);
    QCOMPARE(m_heard.notices,
             (QStringList{"2 players: Dee, Raj.", "Logo hidden.", "Ongoing Stats shown. Velmora shown.",
                          "3 players: Dee, Raj, Kim.", "Audience display opened.", "Audience display closed.",
                          "Time box 170 seconds.", "Time box 180 seconds."}));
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

// The focus goes back to the control the quiz master left it on: not the menu
// bar About was chosen from, and not the control the focus was handed to when
// the round's end hid Correct (then Start takes it).
void ScreenReaderNewsTest::theFocusReturnsToTheQuizMastersControl()
{
    ShowFixture show(CrLfLines({"Dee"}));
    show.show();
    MainControls& ui = show.ui();
    QTRY_VERIFY(ui.quandrel->isActiveWindow());
    const auto closeNextBox = [] {
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QTRY_VERIFY(QApplication::activeWindow() == QApplication::activeModalWidget());
            QApplication::activeModalWidget()->close();
        });
    };

    ui.Command1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.Command1));
    // As Alt does: the menu bar takes the focus while its menus are used.
    ui.quandrel->menuBar()->setFocus(Qt::MenuBarFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.quandrel->menuBar()));
    closeNextBox();
    QMessageBox about(QMessageBox::NoIcon, QStringLiteral("About"), QStringLiteral("About"), QMessageBox::Ok,
                      ui.quandrel);
    about.exec();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.Command1));

    ui.cmdStart->click();
    ui.Timer1->stop();
    QTRY_VERIFY(ui.quandrel->isActiveWindow());
    ui.right->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.right));
    // As the round's end does: Correct, Wrong and Bank hidden while the window
    // is active hand the focus on down the keyboard order; then the verdict.
    for (QPushButton* button : {ui.right, ui.wrong, ui.cmdbank})
        button->hide();
    QVERIFY(QApplication::focusWidget() != ui.right);
    ui.cmdStart->setEnabled(true);
    m_heard.focused.clear();
    closeNextBox();
    QMessageBox verdict(QMessageBox::NoIcon, QStringLiteral("Verdict"), QStringLiteral("Statistically"),
                        QMessageBox::Ok, ui.quandrel);
    verdict.exec();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.cmdStart));
    QTRY_VERIFY(m_heard.focused.contains(ui.cmdStart));
}

QTEST_MAIN(ScreenReaderNewsTest)
#include "test_screen_reader_news.moc"
