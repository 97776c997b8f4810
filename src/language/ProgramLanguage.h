// The program's language: the quiz master's choice or the system's, and the
// translators that speak it (the program's own and Qt's dialogs').
#pragma once

#include <QString>
#include <QStringList>

class ProgramLanguage {
public:
    // The languages the program speaks, as codes: "en" first, then the
    // translations built into it.
    static QStringList spoken();
    // The remembered choice: a code of spoken(), or empty for the system's.
    static QString chosen();
    static void remember(const QString& choice);
    // What a choice comes to: the code itself, or for the system's the first
    // of the user's languages (LANGUAGE, then the messages' locale of LC_ALL,
    // LC_MESSAGES or LANG) that the program speaks, else English. A C or
    // POSIX locale is English, whatever LANGUAGE asks for.
    static QString resolve(const QString& choice);
    // The same from the given locale and LANGUAGE list.
    static QString pick(const QString& choice, const QString& messagesLocale, const QString& languageList);
    // Puts the language's translators in place of those installed before
    // (none for English, whose texts are the program's own). Returns whether
    // the program's translation was found.
    static bool install(const QString& language);
    // The language installed last ("en" before any).
    static QString installed();
};
