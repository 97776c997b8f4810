// The Undo and Redo items follow the round's history.
#include "console/HistoryItems.h"

#include <QAction>
#include <QUndoStack>

namespace {

// "Undo" or "Redo", then what the step was; an ampersand of a player's name is
// shown as itself, not taken for an access key.
void name(QAction* item, const QString& verb, const QString& step)
{
    item->setText(step.isEmpty() ? verb : verb + u' ' + QString(step).replace(u'&', QStringLiteral("&&")));
}

} // namespace

void FollowHistory(const QUndoStack& history, QAction* undo, QAction* redo)
{
    const QString undoVerb = QStringLiteral("Undo");
    const QString redoVerb = QStringLiteral("Redo");
    QObject::connect(&history, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::undoTextChanged, undo,
                     [undo, undoVerb](const QString& step) { name(undo, undoVerb, step); });
    QObject::connect(&history, &QUndoStack::redoTextChanged, redo,
                     [redo, redoVerb](const QString& step) { name(redo, redoVerb, step); });
    undo->setEnabled(history.canUndo());
    redo->setEnabled(history.canRedo());
    name(undo, undoVerb, history.undoText());
    name(redo, redoVerb, history.redoText());
}
