// A change that screen readers are not told of.
#include "controls/UnheardChange.h"

#include <QAccessible>

namespace {

QObject* g_unheard = nullptr;
QAccessible::UpdateHandler g_passOn = nullptr;

void keepBack(QAccessibleEvent* event);

// Events of any other object go where they would have gone: to the handler
// that was in place, or, with none, to the screen readers' bridge.
void passOn(QAccessibleEvent* event)
{
    if (g_passOn) {
        g_passOn(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(keepBack);
}

void keepBack(QAccessibleEvent* event)
{
    if (event->object() == g_unheard)
        return;
    passOn(event);
}

} // namespace

void ChangeUnheard(QObject* object, const std::function<void()>& change)
{
    if (g_unheard) {
        // Already within an unheard change.
        change();
        return;
    }
    g_unheard = object;
    g_passOn = QAccessible::installUpdateHandler(keepBack);
    change();
    QAccessible::installUpdateHandler(g_passOn);
    g_passOn = nullptr;
    g_unheard = nullptr;
}
