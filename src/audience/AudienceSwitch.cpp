// Opens and closes the audience display from the View menu.
#include "audience/AudienceSwitch.h"

#include "feed/ShowFeed.h"
#include "audience/AudienceDisplay.h"

#include <QAction>
#include <QWidget>
#include <QCoreApplication>

AudienceSwitch::AudienceSwitch(QWidget* mainWindow, QAction* item, ShowFeed& feed,
                               std::function<ShowSnapshot()> snapshotNow)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_item(item), m_feed(feed),
      m_snapshotNow(std::move(snapshotNow))
{
    // Disabled until a display is open; the window shortcut context makes F11 work whenever the
    // main window is active.
    m_fullScreenKey = new QAction(QCoreApplication::translate("AudienceSwitch", "Audience Display Full Screen"), mainWindow);
    m_fullScreenKey->setObjectName(QStringLiteral("audiencefullscreen"));
    m_fullScreenKey->setShortcut(QKeySequence(Qt::Key_F11));
    m_fullScreenKey->setShortcutContext(Qt::WindowShortcut);
    m_fullScreenKey->setEnabled(false);
    mainWindow->addAction(m_fullScreenKey);
    connect(m_fullScreenKey, &QAction::triggered, this, [this] {
        if (m_display)
            m_display->toggleFullScreen();
    });
    // The menu item's checked state arrives as the wanted open state.
    connect(m_item, &QAction::triggered, this, &AudienceSwitch::setOpen);
}

AudienceSwitch::~AudienceSwitch()
{
    if (AudienceDisplay* display = m_display) {
        // Disconnected first so the closed handler does not run while the switch is being
        // destroyed.
        display->disconnect(this);
        display->close();
        delete display;
    }
}

void AudienceSwitch::setOpen(bool open)
{
    // Already in the wanted state: only the tick is put back in step.
    if (open == bool(m_display)) {
        m_item->setChecked(open);
        return;
    }
    if (!open) {
        // Closing goes through close; the closed handler below clears the state.
        m_display->close();
        return;
    }
    m_display = new AudienceDisplay(m_mainWindow);
    // The current snapshot first, then every feed change; the connection ends with the display.
    m_display->follow(m_snapshotNow());
    connect(&m_feed, &ShowFeed::changed, m_display, &AudienceDisplay::follow);
    connect(m_display, &AudienceDisplay::closed, this, [this] {
        // m_display is a QPointer, so it would also clear itself on deletion.
        m_display = nullptr; // deleted once the close has gone through
        m_item->setChecked(false);
        m_fullScreenKey->setEnabled(false);
    });
    m_item->setChecked(true);
    m_fullScreenKey->setEnabled(true);
    // Opened last, once the feed and the closed handler are connected.
    m_display->open();
}

AudienceDisplay* AudienceSwitch::display() const
{
    return m_display;
}
