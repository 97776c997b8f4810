// One judgement of a round as a step that can be undone and redone: the
// moments before and after it.
#pragma once

#include "history/RoundMoment.h"

#include <QUndoCommand>

struct ShowContext;

class JudgementStep : public QUndoCommand {
public:
    // The judgement has been made already: pushed, the step does nothing more.
    JudgementStep(ShowContext& ctx, const QString& text, RoundMoment before, RoundMoment after);

    void undo() override;
    void redo() override;

    const RoundMoment& after() const { return m_after; }

private:
    ShowContext& m_ctx;
    RoundMoment m_before;
    RoundMoment m_after;
    bool m_made = true;
};
