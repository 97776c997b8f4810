// Tells a screen reader what changed.
#include "access/ShowAnnouncer.h"

#include "feed/ShowFeed.h"
#include "feed/SpokenChange.h"
#include "console/MainControls.h"
#include "board/PanelReading.h"
#include "access/FocusAfterDialogs.h"
#include "access/ScreenReaderNotice.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QCoreApplication>
#include <QPushButton>

namespace {

QString shownOrHidden(const QString& item, const Board& board, Control control)
{
    return (board.isShown(control) ? QCoreApplication::translate("ShowAnnouncer", "%1 shown.") : QCoreApplication::translate("ShowAnnouncer", "%1 hidden.")).arg(item);
}

} // namespace

ShowAnnouncer::ShowAnnouncer(const MainControls& ui, ShowFeed& feed, QObject* parent)
    : QObject(parent), m_ui(ui), m_feed(feed), m_notice(new ScreenReaderNotice(ui.quandrel->centralWidget()))
{
    m_sinceStart.start();
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &ShowAnnouncer::announce);
    QAccessible::installActivationObserver(this);
    ui.quandrel->installEventFilter(this);
    listen(QAccessible::isActive());
}

bool ShowAnnouncer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && m_heldForBox) {
        // Once the focus is back on a control and told: screen readers drop
        // what waits to be said when the focus moves.
        m_heldForBox = false;
        m_settle.start(FocusAfterDialogs::kSettleMs + kSettleMs);
    }
    return QObject::eventFilter(watched, event);
}

ShowAnnouncer::~ShowAnnouncer()
{
    QAccessible::removeActivationObserver(this);
}

void ShowAnnouncer::accessibilityActiveChanged(bool active)
{
    listen(active);
}

void ShowAnnouncer::listen(bool on)
{
    if (on == !m_connections.isEmpty())
        return;
    if (!on) {
        for (const QMetaObject::Connection& connection : std::as_const(m_connections))
            disconnect(connection);
        m_connections.clear();
        m_settle.stop();
        m_menuWords.clear();
        m_judged.clear();
        m_heldForBox = false;
        return;
    }
    // The first snapshot heard is where the announcements start from.
    m_baseline = true;
    m_connections.append(connect(&m_feed, &ShowFeed::changed, this, &ShowAnnouncer::heard));
    // Connected after the window's own handlers, so these run once the handler
    // of the item is over.
    for (QAction* item : {m_ui.peopleset, m_ui.peopleadd, m_ui.peopleremove, m_ui.peopleview, m_ui.logo,
                          m_ui.Velmora, m_ui.ongoingstats})
        m_connections.append(connect(item, &QAction::triggered, this, [this, item] { afterMenu(item); }));
    // The tick follows the display, however it was opened or closed.
    if (m_ui.audiencedisplay)
        m_connections.append(connect(m_ui.audiencedisplay, &QAction::toggled, this, [this](bool open) {
            tell(open ? tr("Audience display opened.") : tr("Audience display closed."));
        }));
    for (QPushButton* button : {m_ui.Command1, m_ui.Command2})
        if (button)
            m_connections.append(connect(button, &QPushButton::clicked, this, &ShowAnnouncer::afterTimeButton));
}

void ShowAnnouncer::tell(const QString& words)
{
    if (words.isEmpty() || m_connections.isEmpty())
        return;
    m_menuWords.append(words);
    m_settle.start();
}

void ShowAnnouncer::afterTimeButton()
{
    // The box as the button's handler left it; a box it refused to change
    // has said so in a message of its own.
    const QString time = m_now.board.box(Box::time).trimmed();
    if (!time.isEmpty())
        tell(tr("Time box %1 seconds.").arg(time));
}

void ShowAnnouncer::heard(const ShowSnapshot& snapshot)
{
    if (m_baseline) {
        m_now = snapshot;
        m_said = snapshot;
        m_baseline = false;
        return;
    }
    // Each judgement in words as it is made, so that several within one
    // moment are all told.
    const QString judged = JudgementSpoken(m_now, snapshot);
    if (!judged.isEmpty())
        m_judged.append(judged);
    m_now = snapshot;
    m_settle.start();
}

void ShowAnnouncer::afterMenu(QAction* item)
{
    // The board as the item's handler left it, which the feed has just told.
    const Board& board = m_now.board;
    QString words;
    if (item == m_ui.logo)
        words = shownOrHidden(QCoreApplication::translate("MainMenu", "Logo"), board, Control::logo);
    else if (item == m_ui.Velmora)
        words = shownOrHidden(QStringLiteral("Velmora"), board, Control::hostPicture);
    else if (item == m_ui.ongoingstats)
        words = shownOrHidden(QCoreApplication::translate("MainMenu", "Ongoing Stats"), board, Control::statisticsPanel);
    else if (board.isShown(Control::rosterPanel)) {
        const QString roster = PanelReading(Panel::roster, board.panel(Panel::roster), board.panel(Panel::chain));
        if (!roster.isEmpty())
            words = roster + u'.';
    }
    if (words.isEmpty())
        return;
    m_menuWords.append(words);
    m_settle.start();
}

void ShowAnnouncer::announce()
{
    // Behind a message box or prompt, the words wait until it has closed and
    // the window is active again.
    const bool backSoon = m_heldForBox && QApplication::activeWindow() && !m_ui.quandrel->isActiveWindow();
    if (QApplication::activeModalWidget() || backSoon) {
        m_heldForBox = true;
        // Looked at again now and then, should the window not be told it is
        // active again.
        m_settle.start(kHeldLookMs);
        return;
    }
    if (m_heldForBox) {
        m_heldForBox = false;
        m_settle.start(FocusAfterDialogs::kSettleMs + kSettleMs);
        return;
    }
    m_settle.setInterval(kSettleMs);
    QStringList words = m_menuWords;
    m_menuWords.clear();
    const QString change = SpokenChange(m_said, m_now, m_judged);
    const bool lastSecondsMark = words.isEmpty() && m_judged.isEmpty() && IsLastSecondsMark(m_said, m_now);
    m_judged.clear();
    // A new question card, for the quiz master to read out.
    const QuestionShown& card = m_now.card;
    if (!card.question.isEmpty() && (card.question != m_said.card.question || card.place != m_said.card.place))
        words.append(tr("Question: %1").arg(card.question));
    m_said = m_now;
    // One of the last five seconds that the screen reader would still be
    // saying what came before it: said late, it would tell the wrong time;
    // the next one comes in a second.
    const qint64 now = m_sinceStart.elapsed();
    if (lastSecondsMark && m_speakingUntil - now > kLateMarkMs)
        return;
    if (!change.isEmpty())
        words.prepend(change);
    if (words.isEmpty())
        return;
    const QString said = words.join(u' ');
    m_speakingUntil = std::max(m_speakingUntil, now) + qint64(SecondsToSay(said) * 1000.0);
    m_notice->say(said);
}
