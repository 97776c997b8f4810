// The Undo and Redo items follow the round's history.
#include "console/HistoryItems.h"

#include "history/RoundHistory.h"

#include <QAction>
#include <QCoreApplication>


namespace {

// "Undo" or "Redo", then what the step was; an ampersand of a player's name is
// shown as itself, not taken for an access key.
void name(QAction* item, const QString& verb, const QString& step)
{
    item->setText(step.isEmpty() ? verb : QCoreApplication::translate("HistoryItems", "%1 %2").arg(verb, QString(step).replace(u'&', QStringLiteral("&&"))));
}

} // namespace

void FollowHistory(const RoundHistory& history, QAction* undo, QAction* redo)
{
    const auto follow = [&history, undo, redo] {
        undo->setEnabled(history.canUndo());
        redo->setEnabled(history.canRedo());
        name(undo, QCoreApplication::translate("MainMenu", "Undo"), history.undoText());
        name(redo, QCoreApplication::translate("MainMenu", "Redo"), history.redoText());
    };
    QObject::connect(&history, &RoundHistory::changed, undo, follow);
    follow();
}
