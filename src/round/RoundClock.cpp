// The round clock: the one-second tick, the time box's buttons and the total bank.
#include "round/RoundClock.h"

#include "files/NumberText.h"
#include "round/RoundEnd.h"
#include "screen/MessageSeam.h"
#include "screen/ShowScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

#include <cmath>
#include <QCoreApplication>

namespace {

// The largest whole number of pounds that a 32-bit float holds exactly, with
// every smaller one.
constexpr double kFloatExactLimit = 16777216.0;

} // namespace

void ClockTick(ShowContext& ctx)
{
    ShowState& state = ctx.state;
    // Held at the bottom of the 16-bit range rather than wrapping; the round
    // ends at once there anyway.
    state.timeLeft = Saturated16(state.timeLeft - 1);
    ctx.screen.setText(Box::time, QString::number(state.timeLeft));
    ctx.screen.setLastSeconds(InLastSeconds(state.timeLeft));
    if (state.timeLeft < 1)
        StopRound(ctx);
}

bool InLastSeconds(int timeLeft)
{
    constexpr int kWarningSeconds = 10;
    return timeLeft <= kWarningSeconds;
}

void PutThreeMinutes(ShowContext& ctx)
{
    ctx.screen.setText(Box::time, QStringLiteral("180"));
}

void TakeTenSeconds(ShowContext& ctx)
{
    const QString text = ctx.screen.text(Box::time);
    // A text that is no number (an empty box too) is answered like a time
    // below one second.
    const double seconds = IsNumber(text) ? ToNumber(text) : 0.0;
    if (!std::isfinite(seconds) || seconds < 1) {
        ctx.messages.ShowMessage(QCoreApplication::translate("RoundClock", "Enter time first"));
        return;
    }
    ctx.screen.setText(Box::time, DoubleText(seconds - 10));
}

void ShowTotalBank(ShowContext& ctx)
{
    const ShowState& state = ctx.state;
    const double exact = static_cast<double>(state.totalBank) + static_cast<double>(state.roundBank);
    // Within a float's whole numbers the float sum is exact and shown as such;
    // beyond them the exact whole number is shown instead of a rounded float.
    const QString pounds = std::abs(exact) <= kFloatExactLimit
        ? FloatText(static_cast<float>(state.totalBank) + state.roundBank)
        : QString::number(exact, 'f', 0);
    ctx.messages.ShowMessage(QCoreApplication::translate("RoundClock", "Your total bank is £%1").arg(pounds));
}
