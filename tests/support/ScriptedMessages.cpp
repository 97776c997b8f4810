// A message seam that answers prompts from a script and records what was shown.
#include "support/ScriptedMessages.h"

// Stores the message with its shown title and the probe's report, then runs the hook, so a hook
// that reads events() already finds this message as the last one.
void ScriptedMessages::ShowMessage(const QString& text, const QString& title, MessageIcon icon)
{
    SeamEvent event;
    event.kind = SeamEvent::Message;
    event.text = text;
    event.title = shownTitle(title);
    event.icon = icon;
    // The probe runs before anything returns to the caller, so it reports the screen while the
    // message still counts as open.
    event.screen = probe();
    m_events.append(event);
    if (m_onMessage)
        m_onMessage(event);
}

QString ScriptedMessages::AskText(const QString& prompt, const QString& title,
                                  const QString& defaultText)
{
    SeamEvent event;
    event.kind = SeamEvent::Prompt;
    event.text = prompt;
    event.title = shownTitle(title);
    event.defaultText = defaultText;
    event.screen = probe();
    // With no scripted answer left, the answer stays an empty QString, which callers take as a
    // cancelled prompt; the count lets a test check that every prompt was scripted.
    if (m_answers.isEmpty())
        ++m_unscripted;
    else
        event.answer = m_answers.takeFirst();
    m_events.append(event);
    return event.answer;
}

bool ScriptedMessages::AskYesNo(const QString& text, const QString& title)
{
    SeamEvent event;
    event.kind = SeamEvent::Question;
    event.text = text;
    event.title = shownTitle(title);
    event.screen = probe();
    // An unscripted question is answered No, and is counted the same way an unscripted prompt is.
    bool yes = false;
    if (m_yesNo.isEmpty())
        ++m_unscripted;
    else
        yes = m_yesNo.takeFirst();
    event.answer = yes ? QStringLiteral("Yes") : QStringLiteral("No");
    m_events.append(event);
    return yes;
}

// Keeps the recorded order of the messages, and skips prompts and questions.
QList<SeamEvent> ScriptedMessages::messages() const
{
    QList<SeamEvent> shown;
    for (const SeamEvent& event : m_events)
        if (event.kind == SeamEvent::Message)
            shown.append(event);
    return shown;
}

QList<SeamEvent> ScriptedMessages::prompts() const
{
    QList<SeamEvent> asked;
    for (const SeamEvent& event : m_events)
        if (event.kind == SeamEvent::Prompt)
            asked.append(event);
    return asked;
}

QList<SeamEvent> ScriptedMessages::questions() const
{
    QList<SeamEvent> asked;
    for (const SeamEvent& event : m_events)
        if (event.kind == SeamEvent::Question)
            asked.append(event);
    return asked;
}

QStringList ScriptedMessages::messageTexts() const
{
    QStringList texts;
    for (const SeamEvent& event : m_events)
        if (event.kind == SeamEvent::Message)
            texts.append(event.text);
    return texts;
}

// Drops leftover scripted answers and resets the unscripted count as well as the history; the
// probe and the hook stay set.
void ScriptedMessages::clear()
{
    m_events.clear();
    m_answers.clear();
    m_yesNo.clear();
    m_unscripted = 0;
}

// Checks in this order and reports only the first difference: the count, the title, the icon, then
// each part. For example, two messages "A" and "B" give "2 messages shown, not one: A | B".
QString NotOneError(const QList<SeamEvent>& shown, const QStringList& parts)
{
    if (shown.size() != 1) {
        QStringList texts;
        for (const SeamEvent& event : shown)
            texts.append(event.text);
        return QStringLiteral("%1 messages shown, not one: %2").arg(shown.size()).arg(texts.join(QStringLiteral(" | ")));
    }
    const SeamEvent& message = shown.first();
    if (message.title != QLatin1String("Error"))
        return QStringLiteral("titled \"%1\", not \"Error\"").arg(message.title);
    if (message.icon != MessageIcon::Error)
        return QStringLiteral("not the error icon: %1").arg(int(message.icon));
    for (const QString& part : parts)
        if (!message.text.contains(part, Qt::CaseInsensitive))
            return QStringLiteral("\"%1\" is not in \"%2\"").arg(part, message.text);
    // An empty string means every check passed.
    return QString();
}
