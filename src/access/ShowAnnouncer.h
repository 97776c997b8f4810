// Tells a screen reader what changed, briefly, without moving the focus: from
// the show's feed, each judgement, Undo and Redo and who is asked next, the
// player asked, the value played for and the round's bank at a round's start,
// and the clock at 60, 30 and 10 seconds and each of the last five; from the
// menus, the roster after Players' items, what the View items showed or hid,
// and the audience display opened or closed; the time the 3 minutes and
// - 10 seconds buttons left in the time box; and whatever the window is told
// to say (`tell`). Announcements wait until the
// show has settled for a moment, and those made while the window changes are
// said once, together; those made behind a message box or prompt are said
// once it has closed and the focus is back in the window. One of the last five
// seconds that would be said late, behind what was told before it, is left
// out. It listens only while a screen reader is on.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

class QAction;
class ScreenReaderNotice;
class ShowFeed;
struct MainControls;

class ShowAnnouncer : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    ShowAnnouncer(const MainControls& ui, ShowFeed& feed, QObject* parent);
    ~ShowAnnouncer() override;

    void accessibilityActiveChanged(bool active) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // How long the show must stay still before an announcement is made.
    static constexpr int kSettleMs = 250;
    // How often words held behind a message box look whether it has closed.
    static constexpr int kHeldLookMs = 1000;
    // One of the last five seconds is not said when what was said before it
    // would still be being said this much later.
    static constexpr int kLateMarkMs = 300;

    ScreenReaderNotice* notice() const { return m_notice; }

    // Says `words` with the next announcement, while a screen reader is on.
    void tell(const QString& words);

private:
    void listen(bool on);
    void heard(const ShowSnapshot& snapshot);
    void afterMenu(QAction* item);
    void afterTimeButton();
    void announce();

    const MainControls& m_ui;
    ShowFeed& m_feed;
    ScreenReaderNotice* m_notice;
    QList<QMetaObject::Connection> m_connections;
    QTimer m_settle;
    // The show as last announced, and as it stands now.
    ShowSnapshot m_said;
    ShowSnapshot m_now;
    bool m_baseline = false;
    // Words wait for a message box to close.
    bool m_heldForBox = false;
    // Until when, about, the screen reader is saying what was told, in
    // milliseconds of m_sinceStart.
    QElapsedTimer m_sinceStart;
    qint64 m_speakingUntil = 0;
    QStringList m_menuWords;
    // The judgements heard since the last announcement, in words.
    QStringList m_judged;
};
