// The window "Question Card", for the quiz master alone: the question shown in
// large type, its answer below it, its category, how many questions are left,
// and the set's two choices (start it again, show its questions to the room).
// A view of the feed: it draws each snapshot's card and asks for the choices by
// its signals; it changes nothing of the show itself.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

class QuestionCardWindow : public QWidget {
    Q_OBJECT
public:
    explicit QuestionCardWindow(QWidget* mainWindow);

    void follow(const ShowSnapshot& snapshot);

    QLabel* questionText() const { return m_question; }
    QLabel* answerText() const { return m_answer; }
    QLabel* leftText() const { return m_left; }
    QLabel* categoryText() const { return m_category; }
    QLabel* setText() const { return m_set; }
    QPushButton* resetButton() const { return m_reset; }
    QCheckBox* roomBox() const { return m_room; }

signals:
    void resetAsked();
    void roomShown(bool shown);
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyFonts();

    QLabel* m_set;
    QLabel* m_category;
    QLabel* m_question;
    QLabel* m_answer;
    QLabel* m_left;
    QScrollArea* m_scroll;
    QPushButton* m_reset;
    QCheckBox* m_room;
    QuestionShown m_shown;
};
