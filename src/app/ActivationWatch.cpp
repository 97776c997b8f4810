// Decides when the main window's activation lists the roster again.
#include "app/ActivationWatch.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

ActivationWatch::ActivationWatch(QWidget* mainWindow, std::function<void()> onActivate)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_onActivate(std::move(onActivate))
{
    // Filtering the whole application, not just the main window, lets activations of the
    // player-list dialogs be seen too.
    qApp->installEventFilter(this);
}

void ActivationWatch::firstShown()
{
    if (!m_started)
        activate();
}

bool ActivationWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        if (watched == m_mainWindow) {
            if (!m_started || m_dialogWasActive)
                activate();
        } else {
            const QString name = watched->objectName();
            // Only windows with these object names count, so message boxes and prompts never
            // trigger a new listing.
            if (name == QLatin1String("saveform") || name == QLatin1String("loadform"))
                m_dialogWasActive = true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ActivationWatch::activate()
{
    m_started = true;
    // Both flags are set before the call, so an activation the callback itself causes, such as a
    // box it opens, does not run it again.
    m_dialogWasActive = false;
    m_onActivate();
}
