// The Language menu's choice.
#include "app/LanguageChoice.h"

#include "console/MainControls.h"
#include "language/ProgramLanguage.h"
#include "screen/MessageSeam.h"

#include <QAction>
#include <QMenu>
#include <utility>

LanguageChoice::LanguageChoice(MainControls& ui, MessageSeam& messages, QObject* parent)
    : QObject(parent), m_messages(messages)
{
    const std::pair<QAction*, QString> choices[] = {{ui.languagesystem, QString()},
                                                     {ui.languageenglish, QStringLiteral("en")},
                                                     {ui.languagefrench, QStringLiteral("fr")},
                                                     {ui.languagegerman, QStringLiteral("de")}};
    const QString chosen = ProgramLanguage::chosen();
    for (const auto& [item, choice] : choices) {
        item->setChecked(choice == chosen);
        connect(item, &QAction::triggered, this, [this, choice = choice] { choose(choice); });
    }
}

// Messages and windows opened from now on speak the new language; the main
// window's menus and controls, made at the start, change at the next one.
void LanguageChoice::choose(const QString& choice)
{
    ProgramLanguage::remember(choice);
    const QString language = ProgramLanguage::resolve(choice);
    if (language == ProgramLanguage::installed())
        return;
    ProgramLanguage::install(language);
    m_messages.ShowMessage(tr("The menus and the main window change to the new language when The Quandrel is "
                              "started again. Messages and windows opened from now on use it already."),
                           tr("Language"), MessageIcon::Information);
}
