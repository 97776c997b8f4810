// Puts the focus back on a control when a dialog closes.
#include "access/FocusAfterDialogs.h"

#include "console/MainControls.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

FocusAfterDialogs::FocusAfterDialogs(QWidget* mainWindow, const MainControls& ui)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_ui(ui)
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusAfterDialogs::focusMoved);
}

void FocusAfterDialogs::focusMoved(QWidget* old, QWidget* now)
{
    if (!ownControl(now))
        return;
    // Handed on because the control that had it was hidden or greyed: the
    // quiz master's control is still the one that went.
    if (old && old == m_chosen && !usable(old))
        return;
    m_chosen = now;
}

// A control of the main window; the menu bar only holds the focus while its
// menus are used.
bool FocusAfterDialogs::ownControl(const QWidget* widget) const
{
    return widget && widget->window() == m_mainWindow && !qobject_cast<const QMenuBar*>(widget);
}

bool FocusAfterDialogs::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
        && QApplication::activeWindow() == m_mainWindow) {
        // What the quiz master presses next is pressed where the focus is now.
        if (QWidget* focus = QApplication::focusWidget(); ownControl(focus))
            m_chosen = focus;
    }
    if (watched == m_mainWindow) {
        if (event->type() == QEvent::WindowDeactivate) {
            // The control the quiz master had the focus on, not the menu bar
            // that opened the dialog, nor the control the focus was handed to
            // when theirs went.
            m_before = m_chosen ? m_chosen.data() : m_mainWindow->focusWidget();
            m_leftWindow = true;
        } else if (event->type() == QEvent::WindowActivate && m_leftWindow) {
            m_leftWindow = false;
            QTimer::singleShot(kSettleMs, this, &FocusAfterDialogs::land);
        }
    } else if (watched == m_before && m_leftWindow
               && (event->type() == QEvent::EnabledChange || event->type() == QEvent::Hide)) {
        // Greyed or hidden while another window has the focus: the window
        // would hand the focus to the next control in the keyboard order once
        // it is active again. The choice is made before then, so that screen
        // readers hear only the control the focus lands on.
        QTimer::singleShot(0, this, &FocusAfterDialogs::replaceLost);
    } else if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        auto* closed = static_cast<QWidget*>(watched);
        const Qt::WindowType type = closed->windowType();
        if (closed->isWindow() && (type == Qt::Dialog || type == Qt::Window))
            QTimer::singleShot(kSettleMs, this, &FocusAfterDialogs::activateIfNoneIs);
    }
    return QObject::eventFilter(watched, event);
}

void FocusAfterDialogs::activateIfNoneIs()
{
    if (!QApplication::activeWindow() && m_mainWindow->isVisible())
        m_mainWindow->activateWindow();
}

QWidget* FocusAfterDialogs::fallback() const
{
    for (QWidget* control : {static_cast<QWidget*>(m_ui.right), static_cast<QWidget*>(m_ui.cmdStart),
                             static_cast<QWidget*>(m_ui.Text1)})
        if (usable(control))
            return control;
    return nullptr;
}

void FocusAfterDialogs::replaceLost()
{
    if (!m_leftWindow || usable(m_before))
        return;
    if (QWidget* replacement = fallback()) {
        // The window is not active: this only chooses the control it gives
        // the focus to when it is.
        replacement->setFocus(Qt::OtherFocusReason);
        m_before = replacement;
        m_chosen = replacement;
    }
}

bool FocusAfterDialogs::usable(const QWidget* control) const
{
    return control && control->isEnabled() && control->isVisibleTo(m_mainWindow)
        && (control->focusPolicy() & Qt::TabFocus);
}

void FocusAfterDialogs::land()
{
    if (!m_mainWindow->isActiveWindow())
        return;
    QWidget* target = m_before;
    if (!usable(target)) {
        target = m_before ? nullptr : m_mainWindow->focusWidget();
        if (!usable(target))
            target = fallback();
    }
    if (!target)
        return;
    if (QApplication::focusWidget() != target) {
        target->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Already in the focus: only the window's activation may have been told.
    QAccessibleEvent focused(target, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}
