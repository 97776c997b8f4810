// The note on the console after Undo or Redo.
#include "console/UndoNote.h"

#include "history/RoundHistory.h"

#include <QLabel>
#include <QTimer>

UndoNote::UndoNote(QLabel* note, const RoundHistory& history)
    : QObject(note), m_note(note), m_hide(new QTimer(this))
{
    m_hide->setSingleShot(true);
    m_hide->setInterval(kShownFor);
    connect(m_hide, &QTimer::timeout, m_note, &QLabel::hide);
    connect(&history, &RoundHistory::undone, this, [this](const QString& step) { tell(tr("Undone: %1").arg(step)); });
    connect(&history, &RoundHistory::redone, this, [this](const QString& step) { tell(tr("Redone: %1").arg(step)); });
}

void UndoNote::tell(const QString& text)
{
    // A player's name is shown as typed, never read as markup.
    m_note->setTextFormat(Qt::PlainText);
    m_note->setText(text);
    m_note->setAccessibleDescription(text);
    m_note->show();
    m_note->raise();
    m_hide->start();
}
