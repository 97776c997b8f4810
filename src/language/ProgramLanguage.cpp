// The program's language and its translators.
#include "language/ProgramLanguage.h"

#include "files/ProgramSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// chosen() drops any stored value outside spoken(), so an unknown code reads as the system's
// choice.
const QString kLanguageKey = QStringLiteral("Language/choice");

// QPointer turns null when its translator is destroyed, here or with the application that parents
// it, so dropTranslator never deletes one twice.
QPointer<QTranslator> gOwnTranslator;
QPointer<QTranslator> gQtTranslator;
QString gInstalled = QStringLiteral("en");

// A null pointer returns at once. Otherwise the translator is removed from the application before
// it is deleted.
void dropTranslator(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// A locale name of the C library's that sets no language.
bool isPlainLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")
           || name.startsWith(QLatin1String("C.")) || name.startsWith(QLatin1String("POSIX."));
}

// The locale the C library would take its messages' language from.
QString messagesLocale()
{
    // The first non-empty variable wins. For example, with LC_ALL unset and LC_MESSAGES set to
    // "fr_FR.UTF-8", that value is taken even if LANG names German.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

} // namespace

QStringList ProgramLanguage::spoken()
{
    return {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")};
}

QString ProgramLanguage::chosen()
{
    const QString choice = ProgramSettings()->value(kLanguageKey).toString();
    return spoken().contains(choice) ? choice : QString();
}

void ProgramLanguage::remember(const QString& choice)
{
    const auto settings = ProgramSettings();
    if (choice.isEmpty())
        settings->remove(kLanguageKey);
    else
        settings->setValue(kLanguageKey, choice);
}

QString ProgramLanguage::resolve(const QString& choice)
{
    return pick(choice, messagesLocale(), qEnvironmentVariable("LANGUAGE"));
}

QString ProgramLanguage::pick(const QString& choice, const QString& messagesLocale, const QString& languageList)
{
    if (spoken().contains(choice))
        return choice;
    // This test comes before LANGUAGE is read, so LANGUAGE="fr" with LC_ALL="C" still gives "en".
    if (isPlainLocale(messagesLocale))
        return QStringLiteral("en");
    // With LANGUAGE="es:fr" and locale "de_DE", the list is es, fr, de_DE. Spanish is not spoken,
    // so "fr" is returned.
    QStringList wanted = languageList.split(u':', Qt::SkipEmptyParts);
    wanted.append(messagesLocale);
    for (const QString& locale : wanted) {
        // "de_DE.UTF-8@euro" and "de-DE" both name German.
        const QString language = locale.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0)
                                     .section(u'-', 0, 0).toLower();
        if (spoken().contains(language))
            return language;
    }
    return QStringLiteral("en");
}

bool ProgramLanguage::install(const QString& language)
{
    dropTranslator(gOwnTranslator);
    dropTranslator(gQtTranslator);
    // This is set before the load is tried, so installed() names the language even when install
    // returns false.
    gInstalled = language;
    if (language == QLatin1String("en"))
        return true;
    auto* own = new QTranslator(QCoreApplication::instance());
    // On failure the earlier translators are already gone, and the program's own untranslated
    // texts show.
    if (!own->load(QStringLiteral(":/i18n/quandrel_%1.qm").arg(language))) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    gOwnTranslator = own;
    // Qt's own texts (the buttons of message boxes, the file dialog), where
    // the system has their translation.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // A missing Qt translation leaves Qt's dialogs untranslated but does not change the return
    // value.
    if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        gQtTranslator = qt;
    } else {
        delete qt;
    }
    return true;
}

QString ProgramLanguage::installed()
{
    return gInstalled;
}
