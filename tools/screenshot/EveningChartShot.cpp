// Plays an evening on the real main window, as a quiz master would (four
// rounds, a player voted off after each of the first three), opens View >
// Evening Chart and saves a picture of that window as the X server shows it.
// Run by tools/screenshot.sh under a virtual X server.
//
//   evening_chart_shot OUTPUT.png
#include "app/QuandrelWindow.h"
#include "files/LineWriter.h"
#include "round/RoundClock.h"
#include "support/ScriptedMessages.h"
#include "widgets/EveningChartWindow.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>

namespace {

const QStringList kEveningRoster = {QStringLiteral("Ansel"),    QStringLiteral("Briony"),
                                    QStringLiteral("Cormac"),   QStringLiteral("Delphine"),
                                    QStringLiteral("Evander"),  QStringLiteral("Fenella")};

void settleFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

bool exposedInTime(QWidget& window)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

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

    QTemporaryDir folder;
    const QString rosterPath = folder.filePath(QStringLiteral("quandrel.txt"));
    if (!folder.isValid() || !WriteAllLines(rosterPath, kEveningRoster).isEmpty()) {
        std::fprintf(stderr, "cannot write a roster in a temporary folder\n");
        return 1;
    }

    ScriptedMessages messages;
    QuandrelWindow window(messages, rosterPath);
    window.resize(1000, 700);
    window.show();
    if (!exposedInTime(window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    settleFor(300);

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
    if (!chart || !exposedInTime(*chart)) {
        std::fprintf(stderr, "the chart window was never shown\n");
        return 1;
    }
    chart->resize(960, 760);
    chart->move(0, 0);
    settleFor(800);

    QScreen* screen = chart->screen();
    const QPixmap shot = screen->grabWindow(0);
    const qreal ratio = shot.devicePixelRatio();
    const QRect frame = chart->frameGeometry().translated(-screen->geometry().topLeft());
    const QRect physical(frame.topLeft() * ratio,
                         QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
    QPixmap cropped = shot.copy(physical.intersected(QRect(QPoint(0, 0), shot.size())));
    cropped.setDevicePixelRatio(1);
    if (!cropped.save(output, "PNG", 0)) {
        std::fprintf(stderr, "cannot save %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d pixels, %d rounds kept\n", argv[1], cropped.width(), cropped.height(),
                int(window.evening().record().rounds.size()));
    return 0;
}
