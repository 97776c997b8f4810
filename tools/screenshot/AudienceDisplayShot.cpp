// Opens the audience display from the real main window's View menu, plays a
// round as a quiz master would, and saves a picture of the display as the X
// server shows it. Run by tools/screenshot.sh under a virtual X server whose
// second screen takes the display, full screen.
//
//   audience_display_shot OUTPUT.png [lobby|announcement|round|verdict|farewell]
#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "feed/RunHandler.h"
#include "files/LineWriter.h"
#include "round/RoundClock.h"
#include "support/ScriptedMessages.h"
#include "widgets/AudienceDisplay.h"
#include "widgets/AudienceSwitch.h"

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

const QStringList kShotRoster = {QStringLiteral("Ansel"),  QStringLiteral("Briony"),
                                 QStringLiteral("Cormac"), QStringLiteral("Delphine"),
                                 QStringLiteral("Evander"), QStringLiteral("Fenella"),
                                 QStringLiteral("Gideon"), QStringLiteral("Hester")};

void settleFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

bool waitForExposure(QWidget& window)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (window.windowHandle() && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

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
        std::fprintf(stderr, "usage: %s OUTPUT.png [lobby|announcement|round|verdict|farewell]\n", argv[0]);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString stage = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("round");

    // A roster and settings of its own, never the user's.
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString rosterPath = folder.filePath(QStringLiteral("quandrel.txt"));
    if (!folder.isValid() || !WriteAllLines(rosterPath, kShotRoster).isEmpty()) {
        std::fprintf(stderr, "cannot write a roster in a temporary folder\n");
        return 1;
    }

    ScriptedMessages messages;
    QuandrelWindow window(messages, rosterPath);
    ShowMaximised(&window);
    if (!waitForExposure(window)) {
        std::fprintf(stderr, "the main window was never shown\n");
        return 1;
    }
    settleFor(800);

    window.controls().audiencedisplay->trigger();
    AudienceDisplay* display = window.audience().display();
    if (!display || !waitForExposure(*display)) {
        std::fprintf(stderr, "the audience display was never shown\n");
        return 1;
    }
    settleFor(800);

    QPixmap shot;
    const auto take = [&] {
        QScreen* screen = display->screen();
        const QPixmap whole = screen->grabWindow(0);
        const qreal ratio = whole.devicePixelRatio();
        const QRect frame = display->frameGeometry().translated(-screen->geometry().topLeft());
        const QRect physical(frame.topLeft() * ratio,
                             QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
        shot = whole.copy(physical.intersected(QRect(QPoint(0, 0), whole.size())));
        shot.setDevicePixelRatio(1);
    };
    if (stage == QLatin1String("announcement")) {
        // Taken while the round's first message is open.
        messages.setOnMessage([&](const SeamEvent&) {
            if (shot.isNull()) {
                settleFor(600);
                take();
            }
        });
        window.controls().cmdStart->click();
        window.controls().Timer1->stop();
    } else {
        playTo(window, messages, stage);
        settleFor(600);
        take();
    }
    if (shot.isNull() || !shot.save(output, "PNG", 0)) {
        std::fprintf(stderr, "cannot save %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d pixels, %s, full screen: %s\n", argv[1], shot.width(), shot.height(),
                qPrintable(stage), display->isFullScreenShown() ? "yes" : "no");
    return 0;
}
