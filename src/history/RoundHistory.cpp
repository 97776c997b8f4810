// The judgements of the running round, for Undo and Redo.
#include "history/RoundHistory.h"

#include "feed/ShowFeed.h"
#include "history/JudgementStep.h"
#include "history/RoundMoment.h"
#include "state/ShowBounds.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"

#include <QUndoStack>

RoundHistory::RoundHistory(ShowContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_stack(new QUndoStack(this))
{
    connect(&ctx.feed, &ShowFeed::changed, this, &RoundHistory::follow);
}

void RoundHistory::judge(ShowHandler handler, const QString& judgement)
{
    if (m_ctx.progress.phase != ShowPhase::Running) {
        handler(m_ctx);
        return;
    }
    const QString asked = askedName();
    const QString text = asked.isNull() ? judgement : judgement + QStringLiteral(" for ") + asked;
    RoundMoment before = TakeMoment(m_ctx);
    handler(m_ctx);
    m_names = NamesHeld(m_ctx.state);
    m_stack->push(new JudgementStep(m_ctx, text, std::move(before), TakeMoment(m_ctx)));
}

void RoundHistory::undo()
{
    m_stack->undo();
}

void RoundHistory::redo()
{
    m_stack->redo();
}

bool RoundHistory::canUndo() const
{
    return m_stack->canUndo();
}

bool RoundHistory::canRedo() const
{
    return m_stack->canRedo();
}

QString RoundHistory::undoText() const
{
    return m_stack->undoText();
}

QString RoundHistory::redoText() const
{
    return m_stack->redoText();
}

int RoundHistory::count() const
{
    return m_stack->count();
}

void RoundHistory::follow()
{
    if (m_stack->count() == 0)
        return;
    if (m_ctx.progress.phase != ShowPhase::Running || NamesHeld(m_ctx.state) != m_names)
        m_stack->clear();
}

// The name of the player being asked; a player without a name by position,
// and no one (a null text) when the turn stands outside the roster.
QString RoundHistory::askedName() const
{
    const ShowState& state = m_ctx.state;
    const int asked = state.currentPlayer;
    if (asked < 1 || asked > LastPlayerPosition(state))
        return QString();
    const QString& name = state.playerName[asked];
    return name.isEmpty() ? QStringLiteral("player %1").arg(asked) : name;
}
