// The show: everything it is, without a window. It owns the record and the
// progress, the working roster file, the board (what the main window shows),
// the round clock, the feed, the round's history, the evening's record and,
// once kept, the journal. Every event is an operation on it: a handler run to
// its end, a judgement, Undo or Redo, a clock tick, what the quiz master types
// into a box; each ends with a snapshot on the feed, from which every window
// draws. The windows change nothing of it themselves.
#pragma once

#include "board/BoardScreen.h"
#include "clock/RoundTimer.h"
#include "feed/ShowFeed.h"
#include "feed/ShowSnapshot.h"
#include "history/RoundHistory.h"
#include "questions/ShowQuestions.h"
#include "record/EveningRecorder.h"
#include "state/RosterStore.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"

#include <QObject>
#include <QString>

class QTimer;
class ShowJournal;

class Show : public QObject {
    Q_OBJECT
public:
    // A show over the working roster file at `rosterPath`, whose boxes and
    // prompts `messages` shows. Nothing is run yet.
    Show(MessageSeam& messages, const QString& rosterPath, QObject* parent = nullptr);
    ~Show() override;

    // One event: the handler run to its end, then the feed.
    void run(ShowHandler handler);
    // Correct, Wrong or Bank, kept in the round's history under `judgement`.
    void judge(ShowHandler handler, const QString& judgement);
    void undo();
    void redo();
    // The quiz master typed into a box: the board keeps it, and so does the journal.
    void typed(Box box, const QString& text);

    // The question card. A set is loaded from a file (refused, with a box
    // that says why, while a round runs or when the file is no question set);
    // Correct and Wrong in a round use the card shown up, Bank does not.
    bool loadQuestions(const QString& path);
    // Throws the card shown out: the next one shows.
    void skipQuestion();
    // The set in use starts again from its first question.
    void resetAskedQuestions();
    // Whether the room sees the card's question (never its answer).
    void setCardToRoom(bool shown);

    // Keeps the journal beside the working roster file from now on, when
    // this copy of the program holds the data folder's lock; it begins once
    // `begin` is called on it.
    void keepJournal();

    // Whom the rules ask to open a player-list dialog or close the window.
    void setWindowRequests(WindowRequests requests);

    ShowSnapshot snapshot() const;

    ShowState& state() { return m_state; }
    ShowProgress& progress() { return m_progress; }
    ShowContext& context() { return m_context; }
    const Board& board() const { return m_board.board(); }
    BoardScreen& boardScreen() { return m_board; }
    ShowFeed& feed() { return m_feed; }
    RosterStore& store() { return m_store; }
    RoundHistory& history() { return m_history; }
    ShowQuestions& questions() { return m_questions; }
    EveningRecorder& evening() { return m_evening; }
    // The message seam the show's handlers and dialogs use.
    MessageSeam& messages() { return m_messages; }
    // The timer behind the round clock ("Timer1"), and its schedule.
    QTimer* clockTimer() const { return m_clockTimer; }
    RoundTimer& clock() { return *m_clock; }
    // The journal; null unless kept.
    ShowJournal* journal() const { return m_journal; }

private:
    ShowState m_state;
    ShowProgress m_progress;
    ShowFeed m_feed;
    QTimer* m_clockTimer;
    RoundTimer* m_clock;
    BoardScreen m_board;
    MessageSeam& m_messages;
    RosterStore m_store;
    ShowContext m_context;
    EveningRecorder m_evening;
    RoundHistory m_history;
    ShowQuestions m_questions;
    bool m_rememberQueued = false;
    ShowJournal* m_journal = nullptr;
};
