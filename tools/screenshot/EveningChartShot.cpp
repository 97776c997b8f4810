// Plays an evening on the real main window, as a quiz master would (four
// rounds, a player voted off after each of the first three), opens View >
// Evening Chart and saves a picture of that window as the X server shows it.
// Run by tools/screenshot.sh under a virtual X server.
//
//   evening_chart_shot OUTPUT.png
#include "ShotSupport.h"

#include "app/QuandrelWindow.h"
#include "round/RoundClock.h"
#include "support/ScriptedMessages.h"
#include "chart/EveningChartWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// One round judged through the buttons: 'c' Correct, 'w' Wrong, 'b' Bank;
// the clock ticked by hand for the seconds given, then Stop.
void playEveningRound(QuandrelWindow& window, const char* presses, int seconds)
{
    MainControls& ui = window.controls();
    ui.txttime->setText(QStringLiteral("120"));
    ui.cmdStart->click();
    ui.Timer1->stop();
    for (const char* press = presses; *press; ++press)
        (*press == 'c' ? ui.right : *press == 'w' ? ui.wrong : ui.cmdbank)->click();
    for (int second = 0; second < seconds; ++second)
        ClockTick(window.context());
    ui.cmdstop->click();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);

    ShotFolder folder(ShotRoster(6));
    if (!folder.ready())
        return 1;

    ScriptedMessages messages;
    QuandrelWindow window(messages, folder.rosterPath());
    window.resize(1000, 700);
    window.show();
    if (!WaitForExposure(window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    SettleFor(300);

    playEveningRound(window, "cccbwccwcccbcwcbccw", 95);
    messages.answer(QStringLiteral("Cormac"));
    window.controls().peopleremove->trigger();
    playEveningRound(window, "ccbccccbwcccccbwcb", 110);
    messages.answer(QStringLiteral("Fenella"));
    window.controls().peopleremove->trigger();
    playEveningRound(window, "cccccbwccccbccwccccccb", 120);
    messages.answer(QStringLiteral("Ansel"));
    window.controls().peopleremove->trigger();
    playEveningRound(window, "ccccccbcccwcccccccccbcb", 120);

    window.controls().eveningchart->trigger();
    EveningChartWindow* chart = window.eveningChart();
    if (!chart || !WaitForExposure(*chart)) {
        std::fprintf(stderr, "the chart window was never shown\n");
        return 1;
    }
    chart->resize(960, 760);
    chart->move(0, 0);
    SettleFor(800);

    const QPixmap shot = ScreenPicture(*chart);
    if (!SavePicture(shot, output))
        return 1;
    std::printf("%s: %d x %d pixels, %d rounds kept\n", argv[1], shot.width(), shot.height(),
                int(window.evening().record().rounds.size()));
    return 0;
}
