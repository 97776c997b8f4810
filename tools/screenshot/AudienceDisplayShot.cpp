// Opens the audience display from the real main window's View menu, plays a
// round as a quiz master would, and saves a picture of the display as the X
// server shows it. Run by tools/screenshot.sh under a virtual X server whose
// second screen takes the display, full screen.
//
//   audience_display_shot OUTPUT.png [lobby|announcement|round|verdict|farewell|interval]
//
// The announcement and the farewell are taken while their message is open;
// the interval after the farewell's message is closed.
#include "ShotSupport.h"

#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "record/EveningRecorder.h"
#include "show/Show.h"
#include "feed/RunHandler.h"
#include "round/RoundClock.h"
#include "support/ScriptedMessages.h"
#include "audience/AudienceDisplay.h"
#include "audience/AudienceSwitch.h"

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

void press(const QList<QPushButton*>& buttons)
{
    for (QPushButton* button : buttons)
        button->click();
}

// Brings the show to the stage asked for. The clock is ticked by hand.
void playTo(QuandrelWindow& window, ScriptedMessages& messages, const QString& stage)
{
    MainControls& ui = window.controls();
    if (stage == QLatin1String("lobby"))
        return;
    ui.cmdStart->click();
    ui.Timer1->stop();
    QPushButton* const right = ui.right;
    QPushButton* const wrong = ui.wrong;
    QPushButton* const bank = ui.cmdbank;
    press({right, right, right, bank, wrong, right, right, wrong, right, right, bank, right, right, right, wrong,
           right, right});
    for (int second = 0; second < 37; ++second)
        RunHandler(window.context(), ClockTick);
    if (stage == QLatin1String("round"))
        return;
    ui.cmdstop->click();
    if (stage == QLatin1String("verdict"))
        return;
    messages.answer(QStringLiteral("Cormac"));
    ui.peopleremove->trigger();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [lobby|announcement|round|verdict|farewell|interval]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString stage = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("round");

    // A roster and settings of its own, never the user's.
    ShotFolder folder(ShotRoster());
    if (!folder.ready())
        return 1;

    ScriptedMessages messages;
    Show show(messages, folder.rosterPath());
    QuandrelWindow window(show);
    ShowMaximised(&window);
    if (!WaitForExposure(window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    SettleFor(800);

    window.controls().audiencedisplay->trigger();
    AudienceDisplay* display = window.audience().display();
    if (!display || !WaitForExposure(*display)) {
        std::fprintf(stderr, "the audience display was never shown\n");
        return 1;
    }
    SettleFor(800);

    QPixmap shot;
    const auto take = [&] { shot = ScreenPicture(*display); };
    const auto takeWhileOpen = [&](const QString& starting) {
        messages.setOnMessage([&, starting](const SeamEvent& event) {
            if (shot.isNull() && event.text.startsWith(starting)) {
                SettleFor(600);
                take();
            }
        });
    };
    if (stage == QLatin1String("announcement")) {
        // Taken while the round's first message is open.
        takeWhileOpen(QString());
        window.controls().cmdStart->click();
        window.controls().Timer1->stop();
    } else if (stage == QLatin1String("farewell")) {
        takeWhileOpen(QStringLiteral("Cormac"));
        playTo(window, messages, stage);
    } else {
        playTo(window, messages, stage);
        SettleFor(600);
        take();
    }
    if (!SavePicture(shot, output))
        return 1;
    std::printf("%s: %d x %d pixels, %s, full screen: %s\n", argv[1], shot.width(), shot.height(),
                qPrintable(stage), display->isFullScreenShown() ? "yes" : "no");
    return 0;
}
