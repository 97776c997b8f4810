// Lets the menu shortcuts of a window win over a text box's own use of the same
// keys, and keeps access keys from typing into a text box.
#include "console/MenuShortcutGuard.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

MenuShortcutGuard::MenuShortcutGuard(QWidget* window) : QObject(window), m_window(window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        box->installEventFilter(this);
}

bool MenuShortcutGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : m_window->findChildren<QAction*>()) {
            if (!action->isEnabled())
                continue;
            for (const QKeySequence& shortcut : action->shortcuts()) {
                if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                    // Not taken by the text box: the menu's shortcut runs instead.
                    event->ignore();
                    return true;
                }
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        // An access key (Alt and a letter) that reaches a text box has no
        // button shown and enabled to press: it types nothing either.
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (held == Qt::AltModifier && !key->text().isEmpty())
            return true;
    }
    return QObject::eventFilter(watched, event);
}
