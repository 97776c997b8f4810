// Puts the real main window in play, as a quiz master would, and saves a
// picture of it as the X server shows it: a roster of eight, the statistics
// panel on, a round started and a few answers judged. Run by
// tools/screenshot.sh under a virtual X server.
//
//   main_window_shot OUTPUT.png
#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "round/RoundClock.h"
#include "files/LineWriter.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

const QStringList kRoster = {QStringLiteral("Ansel"),  QStringLiteral("Briony"),
                             QStringLiteral("Cormac"), QStringLiteral("Delphine"),
                             QStringLiteral("Evander"), QStringLiteral("Fenella"),
                             QStringLiteral("Gideon"), QStringLiteral("Hester")};

// Runs the event loop for a while, so that timers fire and paints land.
void settle(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

bool waitUntilExposed(QWidget& window)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

// A round in full swing: answers judged through the buttons, some of the
// chain banked, some lost, and a few seconds gone from the clock.
void playRound(QuandrelWindow& window)
{
    MainControls& ui = window.controls();
    ui.ongoingstats->trigger();
    ui.cmdStart->click();
    // The clock is ticked here by hand; the real one must not tick on while
    // the picture is taken.
    ui.Timer1->stop();

    QPushButton* const right = ui.right;
    QPushButton* const wrong = ui.wrong;
    QPushButton* const bank = ui.cmdbank;
    for (QPushButton* press : {right, right, right, bank, wrong, right, right, wrong, right,
                               right, bank, right, right, right, wrong, right, right})
        press->click();
    for (int second = 0; second < 17; ++second)
        ClockTick(window.context());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    // A steady text cursor, so that every run takes the same picture.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    // A roster of its own, never the user's.
    QTemporaryDir folder;
    const QString rosterPath = folder.filePath(QStringLiteral("quandrel.txt"));
    if (!folder.isValid() || !WriteAllLines(rosterPath, kRoster).isEmpty()) {
        std::fprintf(stderr, "cannot write a roster in a temporary folder\n");
        return 1;
    }

    ScriptedMessages messages;
    QuandrelWindow window(messages, rosterPath);
    ShowMaximised(&window);
    if (!waitUntilExposed(window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    // Long enough for the maximised size to be settled without a window manager.
    settle(800);

    playRound(window);
    settle(500);

    QScreen* screen = window.screen();
    const QPixmap shot = screen->grabWindow(0);
    const qreal ratio = shot.devicePixelRatio();
    const QRect frame = window.frameGeometry().translated(-screen->geometry().topLeft());
    const QRect physical(frame.topLeft() * ratio,
                         QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
    QPixmap cropped = shot.copy(physical.intersected(QRect(QPoint(0, 0), shot.size())));
    cropped.setDevicePixelRatio(1);
    // Packed as tightly as PNG goes: the picture is kept in the repository.
    if (!cropped.save(output, "PNG", 0)) {
        std::fprintf(stderr, "cannot save %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d pixels, device pixel ratio %g, %d messages\n", argv[1],
                cropped.width(), cropped.height(), ratio, int(messages.events().size()));
    return 0;
}
