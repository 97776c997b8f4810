// Shows a window maximised, with or without a window manager.
#include "app/MaximisedShow.h"

#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
// Time given to a window manager to maximise the window before the program
// sizes it itself.
constexpr int kWindowManagerGraceMs = 400;
} // namespace

void ShowMaximised(QWidget* window)
{
    window->showMaximized();
    QPointer<QWidget> shown = window;
    QTimer::singleShot(kWindowManagerGraceMs, window, [shown] {
        if (!shown || !shown->isVisible() || !shown->isMaximized() || !shown->screen())
            return;
        const QRect area = shown->screen()->availableGeometry();
        if (shown->frameGeometry().width() < area.width() * 9 / 10
            || shown->frameGeometry().height() < area.height() * 9 / 10)
            shown->setGeometry(area);
    });
}
