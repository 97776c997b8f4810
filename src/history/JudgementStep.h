// One judgement of a round as a step that can be undone and redone: the
// moments before and after it.
#pragma once

#include "history/RoundMoment.h"
#include "state/ShowProgress.h"

#include <QUndoCommand>

struct ShowContext;

class JudgementStep : public QUndoCommand {
public:
    // The judgement has been made already: pushed, the step does nothing more.
    // `news` names the judgement and the player it was for.
    JudgementStep(ShowContext& ctx, const QString& text, JudgementNews news, RoundMoment before,
                  RoundMoment after);

    void undo() override;
    void redo() override;

    const RoundMoment& after() const { return m_after; }
    const JudgementNews& news() const { return m_news; }

private:
    ShowContext& m_ctx;
    JudgementNews m_news;
    RoundMoment m_before;
    RoundMoment m_after;
    bool m_made = true;
};
