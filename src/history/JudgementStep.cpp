// One judgement as a step that can be undone and redone.
#include "history/JudgementStep.h"

JudgementStep::JudgementStep(ShowContext& ctx, const QString& text, JudgementNews news, RoundMoment before,
                             RoundMoment after)
    : QUndoCommand(text), m_ctx(ctx), m_news(std::move(news)), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void JudgementStep::undo()
{
    PutBack(m_ctx, m_before, m_after.card);
}

void JudgementStep::redo()
{
    if (m_made) {
        m_made = false;
        return;
    }
    PutBack(m_ctx, m_after, m_before.card);
}
