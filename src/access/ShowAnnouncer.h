// Tells a screen reader what changed, briefly, without moving the focus: from
// the show's feed, the player asked, the value played for and the round's bank
// after each answer and at a round's start, and the clock at 60, 30 and 10
// seconds and each of the last five; from the menus, the roster after Players'
// items and what the View items showed or hid. Announcements wait until the
// show has settled for a moment, and those made while the window changes are
// said once, together. It listens only while a screen reader is on.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QAccessible>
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

    // How long the show must stay still before an announcement is made.
    static constexpr int kSettleMs = 250;

    ScreenReaderNotice* notice() const { return m_notice; }

private:
    void listen(bool on);
    void heard(const ShowSnapshot& snapshot);
    void afterMenu(QAction* item);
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
    QStringList m_menuWords;
};
