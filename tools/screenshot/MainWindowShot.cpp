// Puts the real main window in play, as a quiz master would, and saves a
// picture of it as the X server shows it: a roster of eight, the statistics
// panel on, a round started and a few answers judged. Run by
// tools/screenshot.sh under a virtual X server.
//
//   main_window_shot OUTPUT.png [ZOOM]   (ZOOM in per cent, View > Zoom In's steps)
#include "ShotSupport.h"

#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "console/ConsoleZoom.h"
#include "record/EveningRecorder.h"
#include "show/Show.h"
#include "round/RoundClock.h"
#include "support/ScriptedMessages.h"
#include "language/ProgramLanguage.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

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
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [ZOOM]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    // A roster of its own, never the user's.
    ShotFolder folder(ShotRoster());
    if (!folder.ready())
        return 1;

    // In the system's language, as the program starts (English for the README's pictures).
    ProgramLanguage::install(ProgramLanguage::resolve(QString()));

    ScriptedMessages messages;
    Show show(messages, folder.rosterPath());
    QuandrelWindow window(show);
    ShowMaximised(&window);
    if (!WaitForExposure(window)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    // Long enough for the maximised size to be settled without a window manager.
    SettleFor(800);

    if (argc == 3)
        window.zoom().setPercent(QByteArray(argv[2]).toInt());
    playRound(window);
    // The zoomed picture shows the clock paused, with its mark.
    if (argc == 3)
        window.controls().pauseclock->trigger();
    SettleFor(500);

    const QPixmap shot = ScreenPicture(window);
    if (!SavePicture(shot, output))
        return 1;
    std::printf("%s: %d x %d pixels, device pixel ratio %g, %d messages\n", argv[1], shot.width(),
                shot.height(), window.devicePixelRatioF(), int(messages.events().size()));
    return 0;
}
