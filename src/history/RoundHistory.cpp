// The judgements of the running round, for Undo and Redo.
#include "history/RoundHistory.h"

#include "feed/ShowFeed.h"
#include "history/JudgementStep.h"
#include "history/RoundMoment.h"
#include "state/ShowBounds.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"

#include <QUndoStack>
#include <QCoreApplication>

RoundHistory::RoundHistory(ShowContext& ctx, QObject* parent)
    : QObject(parent), m_ctx(ctx), m_stack(new QUndoStack(this))
{
    connect(&ctx.feed, &ShowFeed::changed, this, &RoundHistory::follow);
    for (auto signal : {&QUndoStack::canUndoChanged, &QUndoStack::canRedoChanged})
        connect(m_stack, signal, this, &RoundHistory::changed);
    for (auto signal : {&QUndoStack::undoTextChanged, &QUndoStack::redoTextChanged})
        connect(m_stack, signal, this, &RoundHistory::changed);
}

void RoundHistory::judge(const std::function<void(ShowContext&)>& handler, const QString& judgement)
{
    if (m_ctx.progress.phase != ShowPhase::Running) {
        handler(m_ctx);
        return;
    }
    const QString asked = askedName();
    const QString text = asked.isNull() ? judgement : QCoreApplication::translate("RoundHistory", "%1 for %2").arg(judgement, asked);
    RoundMoment before = TakeMoment(m_ctx);
    // Most of what stands printed now was printed by the step before.
    if (m_stack->index() > 0)
        ShareUnchanged(before, static_cast<const JudgementStep*>(m_stack->command(m_stack->index() - 1))->after());
    handler(m_ctx);
    RoundMoment after = TakeMoment(m_ctx);
    ShareUnchanged(after, before);
    m_names = NamesHeld(m_ctx.state);
    const JudgementNews news{judgement, asked};
    tell(news, JudgementWay::Made);
    m_stack->push(new JudgementStep(m_ctx, text, news, std::move(before), std::move(after)));
}

void RoundHistory::undo()
{
    if (!m_stack->canUndo())
        return;
    const QString step = m_stack->undoText();
    const JudgementNews news = static_cast<const JudgementStep*>(m_stack->command(m_stack->index() - 1))->news();
    m_stack->undo();
    tell(news, JudgementWay::Undone);
    emit undone(step);
}

void RoundHistory::redo()
{
    if (!m_stack->canRedo())
        return;
    const QString step = m_stack->redoText();
    const JudgementNews news = static_cast<const JudgementStep*>(m_stack->command(m_stack->index()))->news();
    m_stack->redo();
    tell(news, JudgementWay::Redone);
    emit redone(step);
}

// What the feed tells next of the round's judgements.
void RoundHistory::tell(JudgementNews news, JudgementWay way)
{
    news.way = way;
    news.number = m_ctx.progress.judged.number + 1;
    m_ctx.progress.judged = std::move(news);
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
    if (m_ctx.progress.phase != ShowPhase::Running || !rosterUnchanged())
        m_stack->clear();
}

// Whether the roster holds the names the kept steps were made with, position
// by position; compared in place, as this runs after every event of a round.
bool RoundHistory::rosterUnchanged() const
{
    const ShowState& state = m_ctx.state;
    const int last = LastPlayerPosition(state);
    if (m_names.size() != last)
        return false;
    for (int position = 1; position <= last; ++position)
        if (state.playerName[position] != m_names[position - 1])
            return false;
    return true;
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
    return name.isEmpty() ? QCoreApplication::translate("RoundHistory", "player %1").arg(asked) : name;
}
