// Tells a screen reader what changed.
#include "access/ShowAnnouncer.h"

#include "feed/ShowFeed.h"
#include "feed/SpokenChange.h"
#include "console/MainControls.h"
#include "board/PanelReading.h"
#include "access/ScreenReaderNotice.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QCoreApplication>

namespace {

QString shownOrHidden(const QString& item, const Board& board, Control control)
{
    return (board.isShown(control) ? QCoreApplication::translate("ShowAnnouncer", "%1 shown.") : QCoreApplication::translate("ShowAnnouncer", "%1 hidden.")).arg(item);
}

} // namespace

ShowAnnouncer::ShowAnnouncer(const MainControls& ui, ShowFeed& feed, QObject* parent)
    : QObject(parent), m_ui(ui), m_feed(feed), m_notice(new ScreenReaderNotice(ui.quandrel->centralWidget()))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &ShowAnnouncer::announce);
    QAccessible::installActivationObserver(this);
    listen(QAccessible::isActive());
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
}

void ShowAnnouncer::heard(const ShowSnapshot& snapshot)
{
    m_now = snapshot;
    if (m_baseline) {
        m_said = snapshot;
        m_baseline = false;
        return;
    }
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
    QStringList words = m_menuWords;
    m_menuWords.clear();
    const QString change = SpokenChange(m_said, m_now);
    // A new question card, for the quiz master to read out.
    const QuestionShown& card = m_now.card;
    if (!card.question.isEmpty() && (card.question != m_said.card.question || card.place != m_said.card.place))
        words.append(tr("Question: %1").arg(card.question));
    m_said = m_now;
    if (!change.isEmpty())
        words.prepend(change);
    if (!words.isEmpty())
        m_notice->say(words.join(u' '));
}
