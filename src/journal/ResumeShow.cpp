// Taking up again an evening that the journal kept.
#include "journal/ResumeShow.h"

#include "feed/AudienceText.h"
#include "journal/JournalEntry.h"
#include "record/EveningRecorder.h"
#include "round/RoundClock.h"
#include "board/BoardScreen.h"
#include "state/ShowBounds.h"
#include "state/ShowContext.h"
#include <QCoreApplication>

namespace {

QString secondsLeftText(int seconds)
{
    // A negative count of seconds is treated as 0 for the plural.
    return seconds == 1 ? QCoreApplication::translate("ResumeShow", "1 second") : QCoreApplication::translate("ResumeShow", "%n seconds", nullptr, std::max(0, seconds));
}

// The player being asked, by name; by position when the name is empty.
QString askedPlayerText(const ShowState& state)
{
    const int asked = state.currentPlayer;
    // The turn can stand one past the last player, as readState allows; any position outside 1 to
    // the last player reads as nobody.
    if (asked < 1 || asked > LastPlayerPosition(state))
        return NobodyName();
    const QString& name = state.playerName[asked];
    return name.isEmpty() ? QCoreApplication::translate("RoundHistory", "player %1").arg(asked) : name;
}

} // namespace

bool WorthResuming(const JournalEntry& entry)
{
    // Only an entry in which a round has been started is offered for resuming.
    return entry.progress.roundNumber > 0;
}

QString ResumeQuestion(const JournalEntry& entry)
{
    const ShowState& state = entry.state;
    const ShowProgress& progress = entry.progress;
    // A running round is described by its number, the player being asked, its bank and the time
    // left; any other phase is described as the evening so far.
    if (progress.phase == ShowPhase::Running) {
        return QCoreApplication::translate("ResumeShow", "Resume the round that was running when The Quandrel stopped?\n\n"
                              "Round %1: %2 was to answer, %3 banked in the round, %4 left.\n\n"
                              "Yes puts the round back as it stood, with the clock paused until you untick "
                              "Pause Clock. No starts afresh.")
            .arg(progress.roundNumber)
            .arg(askedPlayerText(state), PoundsText(WholePounds(state.roundBank)),
                 secondsLeftText(state.timeLeft));
    }
    QString strongest;
    // The strongest link is mentioned only when a name other than nobody's is kept.
    if (!state.strongestName.isEmpty() && state.strongestName != NobodyName())
        strongest = QCoreApplication::translate("ResumeShow", "; the strongest link of the last round: %1").arg(state.strongestName);
    return QCoreApplication::translate("ResumeShow", "Resume the evening that was under way when The Quandrel stopped?\n\n"
                          "After round %1: %2 banked this evening%3.\n\n"
                          "Yes puts it back as it stood. No starts afresh.")
        .arg(progress.roundNumber)
        .arg(PoundsText(WholePounds(double(state.totalBank) + double(state.roundBank))), strongest);
}

void ResumeShow(ShowContext& ctx, const JournalEntry& entry, EveningRecorder& evening)
{
    // The roster path belongs to the current run, so it is saved first and put back after the
    // journal's state overwrites it.
    const QString rosterPath = ctx.state.rosterPath;
    ctx.state = entry.state;
    ctx.state.rosterPath = rosterPath;
    // The card goes back where the journal kept it when the set in use is
    // the one it was kept from; otherwise the set in use stays where it is.
    const QuestionShown card = ctx.progress.card;
    ctx.progress = entry.progress;
    // Compared against the card in use, which was saved before the journal's progress overwrote
    // it.
    if (entry.progress.card.setKey != card.setKey)
        ctx.progress.card = card;
    BoardScreen& screen = ctx.board;
    screen.put(entry.board);
    if (ctx.progress.phase == ShowPhase::Running) {
        ctx.progress.clockPaused = true;
        // A running round always resumes paused, with its clock set to the milliseconds already
        // gone in its current second.
        screen.startClockPaused(entry.clockMsGone);
        screen.setLastSeconds(InLastSeconds(ctx.state.timeLeft));
    } else {
        // Outside a running round no clock runs and nothing is paused.
        ctx.progress.clockPaused = false;
        screen.stopClock();
        screen.setLastSeconds(false);
    }
    evening.setRecord(entry.record);
}
