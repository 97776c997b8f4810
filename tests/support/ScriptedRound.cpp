// A round played step by step on the real window.
#include "support/ScriptedRound.h"

#include "feed/RunHandler.h"
#include "round/RoundClock.h"
#include "support/ShowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

// For example, "£50" gives "£1,000 £800 £600 £450 £300 £200 £100 [£50] £20"; a value not in the
// list, the empty one among them, leaves the chain without brackets.
QString ChainLit(const QString& lit)
{
    QStringList values{"£1,000", "£800", "£600", "£450", "£300", "£200", "£100", "£50", "£20"};
    const qsizetype at = values.indexOf(lit);
    if (at >= 0)
        values[at] = u'[' + lit + u']';
    return values.join(u' ');
}

void Press(QPushButton* button, int times)
{
    for (int i = 0; i < times; ++i)
        button->click();
}

bool PlayRoundStep(ShowFixture& show, const QString& step)
{
    MainControls& ui = show.ui();
    if (step == QLatin1String("start")) {
        ui.txttime->setText(QStringLiteral("180"));
        Press(ui.cmdStart);
        // Stopped after the click because Start runs the window's timer, and from here on only the
        // test decides when a tick happens.
        ui.Timer1->stop(); // ticked by the test, through the window's route
    } else if (step == QLatin1String("17 ticks")) {
        for (int i = 0; i < 17; ++i)
            RunHandler(show.ctx(), ClockTick);
    } else if (step == QLatin1String("pause")) {
        ui.pauseclock->trigger();
        // Pause toggles, so going on again may restart the timer; stopping it each time keeps
        // every tick in the test's hands.
        ui.Timer1->stop(); // going again, it is still ticked by the test
    } else if (step == QLatin1String("9 correct")) {
        Press(ui.right, 9);
    } else if (step == QLatin1String("to 0:09")) {
        // Setting the clock to 10 and ticking once leaves 9 seconds, through the same route the
        // window's timer uses.
        show.state().timeLeft = 10;
        RunHandler(show.ctx(), ClockTick);
    } else if (step == QLatin1String("stop")) {
        Press(ui.cmdstop);
    } else if (step == QLatin1String("remove Dee")) {
        show.messages().answer(QStringLiteral("Dee"));
        ui.peopleremove->trigger();
    } else if (step != QLatin1String("none")) {
        // Words are pressed as they come, so "correct bank" presses Correct and then Bank; on an
        // unknown word the earlier words are already pressed when false returns.
        for (const QString& part : step.split(u' ')) {
            if (part == QLatin1String("correct"))
                Press(ui.right);
            else if (part == QLatin1String("wrong"))
                Press(ui.wrong);
            else if (part == QLatin1String("bank"))
                Press(ui.cmdbank);
            else
                return false;
        }
    }
    return true;
}
