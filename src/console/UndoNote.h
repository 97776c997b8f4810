// The note on the console after Undo or Redo ("Undone: Correct for Raj"),
// shown for a few seconds, so that the quiz master sees what was taken back.
#pragma once

#include <QObject>

class QLabel;
class QTimer;
class RoundHistory;

class UndoNote : public QObject {
    Q_OBJECT
public:
    static constexpr int kShownFor = 3000; // milliseconds

    UndoNote(QLabel* note, const RoundHistory& history);

private:
    void tell(const QString& text);

    QLabel* m_note;
    QTimer* m_hide;
};
