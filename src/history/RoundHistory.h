// The judgements of the running round, for Undo and Redo. Each Correct, Wrong
// and Bank made during a round becomes a step on a QUndoStack; undoing it puts
// the figures, the chain, the round's bank, the turn and the judged panels back
// exactly as they were, and redoing it exactly as it left them. The clock is
// never rewound.
//
// The history follows the feed: it is cleared when the round ends (a finished
// round's verdict is not undone) and when the roster changes during the round
// (the kept figures stand at positions that no longer hold the same names).
// Roster edits themselves are never undone. Each judgement, Undo and Redo is
// told in the show's progress (`judged`), for the feed to carry.
#pragma once

#include "state/ShowContext.h"
#include "state/ShowProgress.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QUndoStack;

class RoundHistory : public QObject {
    Q_OBJECT
public:
    // Listens to the context's feed from now on.
    explicit RoundHistory(ShowContext& ctx, QObject* parent = nullptr);

    // Runs a judgement's handler. During a round the step is kept, named after
    // the judgement and the player it was made for ("Correct for Raj"); it
    // drops whatever could have been redone.
    void judge(const std::function<void(ShowContext&)>& handler, const QString& judgement);
    void undo();
    void redo();

    bool canUndo() const;
    bool canRedo() const;
    // What Undo and Redo would take back or make again ("Correct for Raj");
    // empty when there is nothing.
    QString undoText() const;
    QString redoText() const;
    // The steps kept, undone ones included.
    int count() const;

signals:
    // What Undo or Redo can do, or what they would name, has changed.
    void changed();
    // A step was just undone or redone: what it was ("Correct for Raj").
    void undone(const QString& step);
    void redone(const QString& step);

private:
    void follow();
    void tell(JudgementNews news, JudgementWay way);
    bool rosterUnchanged() const;
    QString askedName() const;

    ShowContext& m_ctx;
    QUndoStack* m_stack;
    // The roster the kept steps were made with.
    QStringList m_names;
};
