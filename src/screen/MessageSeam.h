// The program's only way to show a modal message box, ask a yes-or-no question
// or ask for one line of text.
// The real implementation opens message boxes and input prompts; tests script it.
#pragma once

#include <QString>

enum class MessageIcon { None, Information, Warning, Error };

class MessageSeam {
public:
    virtual ~MessageSeam() = default;

    // A modal box with one OK button; returns after OK. An empty title shows
    // the application title.
    virtual void ShowMessage(const QString& text, const QString& title = QString(),
                             MessageIcon icon = MessageIcon::None) = 0;

    // A modal prompt with OK, Cancel and a one-line entry; returns the entry,
    // or "" on Cancel. An empty title shows the application title.
    virtual QString AskText(const QString& prompt, const QString& title = QString(),
                            const QString& defaultText = QString()) = 0;

    // A modal question with Yes and No buttons (Yes the default, Escape No);
    // true for Yes. An empty title shows the application title.
    virtual bool AskYesNo(const QString& text, const QString& title = QString()) = 0;

    static QString applicationTitle() { return QStringLiteral("Quandrel"); }
    // The title a box shows: the given one, or the application title.
    static QString shownTitle(const QString& title) { return title.isEmpty() ? applicationTitle() : title; }
};
