// Answers the next modal file dialog.
#include "support/FileDialogDriver.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QTimer>

namespace {

void lookForFileDialog(std::function<void(QFileDialog*)> answer, std::shared_ptr<bool> seen,
                       QDeadlineTimer deadline)
{
    // Any modal widget that is not a file dialog is passed over, and the search goes on.
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        *seen = true;
        answer(dialog);
        return;
    }
    // With five seconds gone and no dialog, the search stops and the flag stays false.
    if (deadline.hasExpired())
        return;
    // This polls every 20 ms through the event loop, which keeps turning inside the dialog's own
    // exec, so the answer comes while the dialog is open.
    QTimer::singleShot(20, qApp, [answer = std::move(answer), seen, deadline]() mutable {
        lookForFileDialog(std::move(answer), seen, deadline);
    });
}

} // namespace

std::shared_ptr<bool> AnswerNextFileDialog(std::function<void(QFileDialog*)> answer)
{
    auto seen = std::make_shared<bool>(false);
    const QDeadlineTimer deadline(5000);
    // The first look is left to the event loop, so the caller can go on to open the dialog.
    QTimer::singleShot(0, qApp, [answer = std::move(answer), seen, deadline]() mutable {
        lookForFileDialog(std::move(answer), seen, deadline);
    });
    return seen;
}
