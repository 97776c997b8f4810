// A message seam that answers prompts from a script and records every message
// and prompt, with what the screen showed at that moment. Used by tests and
// benchmarks in place of real message boxes.
#pragma once

#include "screen/MessageSeam.h"

#include <QList>
#include <QStringList>

#include <functional>

struct SeamEvent {
    enum Kind { Message, Prompt, Question };
    Kind kind = Message;
    QString text;        // the message text, the prompt or the question
    QString title;       // the title as shown ("Quandrel" when none was given)
    MessageIcon icon = MessageIcon::None;
    QString defaultText; // prompts only
    QString answer;      // prompts: what the script answered; questions: "Yes" or "No"
    QString screen;      // what the screen probe reported while it was open
};

class ScriptedMessages : public MessageSeam {
public:
    void ShowMessage(const QString& text, const QString& title = QString(),
                     MessageIcon icon = MessageIcon::None) override;
    QString AskText(const QString& prompt, const QString& title = QString(),
                    const QString& defaultText = QString()) override;
    bool AskYesNo(const QString& text, const QString& title = QString()) override;

    // Answers for the coming prompts, in order. A prompt with no answer left is
    // cancelled and counted in unscriptedPrompts().
    void answer(const QString& text) { m_answers.append(text); }
    void answers(const QStringList& texts) { m_answers.append(texts); }
    void cancel() { m_answers.append(QString()); }
    int pendingAnswers() const { return m_answers.size(); }
    // Answers for the coming yes-or-no questions, in order; a question with
    // none left is answered No and counted in unscriptedPrompts().
    void answerYesNo(bool yes) { m_yesNo.append(yes); }
    int unscriptedPrompts() const { return m_unscripted; }

    // Called while each message or prompt is open; its text is kept in the event.
    void setScreenProbe(std::function<QString()> probe) { m_probe = std::move(probe); }
    // Called while each message is open, to act as the user would before OK.
    void setOnMessage(std::function<void(const SeamEvent&)> hook) { m_onMessage = std::move(hook); }

    const QList<SeamEvent>& events() const { return m_events; }
    QList<SeamEvent> messages() const;
    QList<SeamEvent> prompts() const;
    QList<SeamEvent> questions() const;
    QStringList messageTexts() const;
    void clear();

private:
    QString probe() const { return m_probe ? m_probe() : QString(); }

    QList<SeamEvent> m_events;
    QStringList m_answers;
    QList<bool> m_yesNo;
    int m_unscripted = 0;
    std::function<QString()> m_probe;
    std::function<void(const SeamEvent&)> m_onMessage;
};

// Empty when the messages shown are one error box (titled "Error", with the
// error icon) whose text holds each of the parts, case aside; otherwise what
// differs, for the failure message:
//     const QString wrong = NotOneError(messages.messages(), {path, "read-only"});
//     QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
QString NotOneError(const QList<SeamEvent>& shown, const QStringList& parts = {});
