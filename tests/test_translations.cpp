// The program in French and German: the language taken from the system or
// the View menu's choice, the translations complete and faithful to their
// placeholders, and English left as it is.
#include "language/ProgramLanguage.h"
#include "files/ProgramSettings.h"
#include "roster/SetPlayers.h"
#include "support/ShowFixture.h"
#include "web/ScoreboardPages.h"
#include "controls/CaptionFit.h"
#include "dialogs/LoadForm.h"
#include "dialogs/SaveForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QStyle>
#include <QTranslator>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QStringList menuTitles(QuandrelWindow& window)
{
    // The menu bar's top-level action texts, in menu-bar order, compared as whole lists against
    // each language's expected titles.
    QStringList titles;
    for (QAction* top : window.menuBar()->actions())
        titles.append(top->text());
    return titles;
}

// What a text must keep in any language: its placeholders, its line breaks,
// the spaces it is joined to other texts by, and its access key.
QString shapeOf(const QString& text, bool accessKey)
{
    // Matches %0 to %9 and %n; the list is sorted so a translation that reorders its placeholders,
    // such as "%2 … %1", still compares equal.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured());
    found.sort();
    // Leading blanks are counted as the length lost when they are stripped; "  Dee" gives 2, and
    // trailing blanks are counted the same way.
    const qsizetype lead = text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
    const qsizetype trail = text.size() - QString(text).remove(QRegularExpression(QStringLiteral(" +$"))).size();
    // An access key is '&' followed by something other than '&' or a blank, so "&Start" counts 1
    // while a lone "& " in running text counts nothing; with accessKey false the count is always
    // 0.
    return QStringLiteral("placeholders %1, %2 line breaks, %3 leading and %4 trailing spaces, %5 access keys")
        .arg(found.join(u' '), QString::number(text.count(u'\n')), QString::number(lead), QString::number(trail),
             QString::number(accessKey ? text.count(QRegularExpression(QStringLiteral("&[^& ]"))) : 0));
}

// An element's text as the .ts file holds it: characters it cannot hold in XML
// (a carriage return) stand as <byte value="xd"/>.
QString tsText(QXmlStreamReader& xml)
{
    QString text;
    // depth starts at 1 because the reader stands on the element's start tag; nested start tags
    // raise it, end tags lower it, and the loop stops at the element's own end tag.
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Every text of the program about 40 % longer, its letters accented, its
// placeholders and access keys kept: what a longer language asks of the windows.
class PseudoTranslator : public QTranslator {
public:
    // Returns false so the translator is never taken for an empty one, although it loads no file.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int n = -1) const override
    {
        // Contexts beginning with 'Q' are left untranslated: an empty result makes
        // QCoreApplication::translate move on to the next translator or the source text.
        if (QByteArray(context).startsWith('Q'))
            return QString();
        static const QString plain = QStringLiteral("aeiouAEIOUcnCN");
        static const QString accented = QStringLiteral("áéîõüÁÉÎÕÜçñÇÑ");
        QString text = QString::fromUtf8(source);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype at = plain.indexOf(text[i]);
            // Letters right after '%' or '&' keep their plain form, so placeholders such as "%n"
            // and access keys such as "&Cancel" still work.
            if (at >= 0 && (i == 0 || (text[i - 1] != u'%' && text[i - 1] != u'&')))
                text[i] = accented[at];
        }
        // Plural calls pass n ≥ 0, and the count is written into %n here.
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        // Padding is 40 % of the length without '&', rounded up: "&Start" has 5 characters, and (5
        // × 4 + 9) / 10 gives 2 extra characters.
        const qsizetype longer = (QString(text).remove(u'&').size() * 4 + 9) / 10;
        return text + QString(longer, QChar(0x00E5));
    }
};

// What a control cuts off its text by: where a layout places it, less room
// than its own size hint asks; otherwise less room than its caption takes.
QString cutOff(QWidget* control)
{
    // Controls hidden within their window cannot cut anything off and are skipped.
    if (!control->isVisibleTo(control->window()))
        return QString();
    const CaptionSpace space = CaptionSpaceOf(control);
    const QWidget* parent = control->parentWidget();
    const bool laidOut = parent && parent->layout();
    // Only laid-out buttons with a caption are measured against their size hint; a button narrower
    // than its hint is reported with both widths.
    if (laidOut && qobject_cast<QAbstractButton*>(control) && space.needed > 0
        && control->width() < control->sizeHint().width())
        return QStringLiteral("%1: %2 pixels wide for a hint of %3")
            .arg(control->objectName())
            .arg(control->width())
            .arg(control->sizeHint().width());
    // Other laid-out controls are left to their layout and never reported; controls placed by hand
    // are reported only when CaptionSpace says the caption does not fit.
    if (laidOut || space.fits())
        return QString();
    return QStringLiteral("%1: %2 pixels for %3").arg(control->objectName()).arg(space.needed).arg(space.room);
}

QStringList cutOffIn(QWidget* window)
{
    QStringList cut;
    // findChildren searches the whole tree, so nested controls are checked as well, and each
    // report is prefixed with the window's object name.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QString what = cutOff(control);
        if (!what.isEmpty())
            cut.append(window->objectName() + u'/' + what);
    }
    return cut;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void systemLanguage_data();
    void systemLanguage();
    void translationsKeepTheirShape_data();
    void translationsKeepTheirShape();
    void germanWindowAndMessages();
    void englishStaysAsItIs();
    void languageMenuRemembersTheChoice();
    void pagesSpeakTheLanguage();
    void longerTextsFit();
    void cleanup();
};

void TranslationsTest::cleanup()
{
    // Runs after every test function: English goes back in and an empty choice is remembered, so
    // the next test starts from the system language.
    ProgramLanguage::install(QStringLiteral("en"));
    ProgramLanguage::remember(QString());
}

void TranslationsTest::systemLanguage_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("locale");   // LC_ALL, LC_MESSAGES or LANG
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("expected");

    // Rows cover the rules: a known choice wins, "en" included; an unknown choice falls back to
    // the system; LANGUAGE is scanned for its first entry the program speaks, with English
    // counting (en_GB:de gives en); C, POSIX or no locale gives English whatever LANGUAGE says;
    // territory, encoding and modifier are ignored.
    QTest::newRow("German desktop") << "" << "de_DE.UTF-8" << "de" << "de";
    QTest::newRow("German locale alone") << "" << "de_AT.UTF-8" << "" << "de";
    QTest::newRow("French with modifier") << "" << "fr_BE.UTF-8@euro" << "" << "fr";
    QTest::newRow("C.UTF-8") << "" << "C.UTF-8" << "" << "en";
    QTest::newRow("C ignores LANGUAGE") << "" << "C.UTF-8" << "de" << "en";
    QTest::newRow("POSIX") << "" << "POSIX" << "" << "en";
    QTest::newRow("no locale at all") << "" << "" << "de" << "en";
    QTest::newRow("LANGUAGE first") << "" << "de_DE.UTF-8" << "fr:de" << "fr";
    QTest::newRow("first spoken of LANGUAGE") << "" << "es_ES.UTF-8" << "es:it:de" << "de";
    QTest::newRow("English before German") << "" << "de_DE.UTF-8" << "en_GB:de" << "en";
    QTest::newRow("unspoken language") << "" << "es_ES.UTF-8" << "" << "en";
    QTest::newRow("choice over the system") << "fr" << "de_DE.UTF-8" << "de" << "fr";
    QTest::newRow("English chosen") << "en" << "de_DE.UTF-8" << "de" << "en";
    QTest::newRow("unknown choice") << "xx" << "de_DE.UTF-8" << "" << "de";
}

void TranslationsTest::systemLanguage()
{
    QFETCH(QString, choice);
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // pick receives the environment values as arguments, so no row touches the real environment.
    QCOMPARE(ProgramLanguage::pick(choice, locale, language), expected);
}

void TranslationsTest::translationsKeepTheirShape_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("fr") << "fr";
    QTest::newRow("de") << "de";
}

// Every text translated, and each translation (each plural form) with the
// source's placeholders, line breaks, joining spaces and access key.
void TranslationsTest::translationsKeepTheirShape()
{
    QFETCH(QString, language);
    // Needs QUANDREL_SOURCE_DIR in the environment; without it the open fails, and the message
    // names the path that was tried.
    QFile file(qEnvironmentVariable("QUANDREL_SOURCE_DIR") + QStringLiteral("/translations/quandrel_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    int messages = 0;
    QStringList wrong;
    // The .ts file gives a context's name before its messages and each source before its
    // translation, so each translation is checked against the latest source and context read.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("TS"))
            QCOMPARE(xml.attributes().value(QLatin1String("language")).toString(), language);
        else if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = tsText(xml);
        else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            // Each plural form on its own.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // A translation with any type attribute is reported, whatever its text.
            if (!type.isEmpty())
                wrong.append(QStringLiteral("%1 \"%2\": %3").arg(context, source, type));
            QStringList forms;
            // A plural source's translation holds one child element per form, and each is read
            // until the translation's end tag.
            if (source.contains(QLatin1String("%n"))) {
                while (xml.readNextStartElement())
                    forms.append(tsText(xml));
            } else {
                forms.append(tsText(xml));
            }
            // For sources containing "&background", access keys are left out of the comparison.
            const bool accessKey = !source.contains(QLatin1String("&background"));
            for (const QString& form : forms) {
                // Blank forms are reported on their own, whatever their shape.
                if (form.trimmed().isEmpty())
                    wrong.append(QStringLiteral("%1 \"%2\": empty").arg(context, source));
                else if (shapeOf(form, accessKey) != shapeOf(source, accessKey))
                    wrong.append(QStringLiteral("%1 \"%2\": %3, not %4")
                                     .arg(context, source, shapeOf(form, accessKey), shapeOf(source, accessKey)));
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Requiring more than 200 messages keeps a nearly empty or wrong file from passing with
    // nothing to check.
    QVERIFY(messages > 200);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));

    // Built into the program, each plural form with its number.
    QVERIFY(ProgramLanguage::install(language));
    // Each count's text must start with the number and a blank and differ from the English text,
    // which shows the installed translation supplies plural forms.
    for (int count : {2, 5, 21}) {
        const QString said = QCoreApplication::translate("SpokenChange", "%n seconds.", nullptr, count);
        QVERIFY2(said.startsWith(QString::number(count) + u' ') && said != QStringLiteral("%1 seconds.").arg(count),
                 qPrintable(said));
    }
}

void TranslationsTest::germanWindowAndMessages()
{
    QVERIFY(ProgramLanguage::install(QStringLiteral("de")));
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    QCOMPARE(menuTitles(show.window()), (QStringList{"Spieler", "Gespeichert", "Runde", "Ansicht", "Über"}));
    QCOMPARE(show.window().windowTitle(), QStringLiteral("Der Quandrel"));
    // Access keys stay in translated captions, as in "&Start" and "&Richtig".
    QCOMPARE(show.ui().cmdStart->text(), QStringLiteral("&Start"));
    QCOMPARE(show.ui().right->text(), QStringLiteral("&Richtig"));
    QCOMPARE(show.ui().language->title(), QStringLiteral("Sprache"));
    QCOMPARE(show.ui().languagesystem->text(), QStringLiteral("System"));
    QCOMPARE(show.ui().languagefrench->text(), QStringLiteral("Français"));

    // A non-numeric answer to the player-count prompt, so SetPlayers reports its German error.
    show.messages().answer(QStringLiteral("drei"));
    SetPlayers(show.ctx());
    QCOMPARE(show.messages().prompts().value(0).text, QStringLiteral("Wie viele Spieler?"));
    QCOMPARE(show.messages().messageTexts(), QStringList{"bitte eine Zahl eingeben"});

    // Qt's own buttons and dialogs, from the system's translations of Qt.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translation is not installed");
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void TranslationsTest::englishStaysAsItIs()
{
    QVERIFY(ProgramLanguage::install(QStringLiteral("de")));
    // Installing English after German must undo German completely, plural texts included.
    QVERIFY(ProgramLanguage::install(QStringLiteral("en")));
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    QCOMPARE(menuTitles(show.window()), (QStringList{"Players", "Saved", "Round", "View", "About"}));
    QCOMPARE(show.ui().right->text(), QStringLiteral("&Correct"));
    QCOMPARE(QCoreApplication::translate("SpokenChange", "%n seconds.", nullptr, 7), QStringLiteral("7 seconds."));
    show.messages().answer(QStringLiteral("three"));
    SetPlayers(show.ctx());
    QCOMPARE(show.messages().prompts().value(0).text, QStringLiteral("How Many Players?"));
    QCOMPARE(show.messages().messageTexts(), QStringList{"must enter number"});
}

void TranslationsTest::languageMenuRemembersTheChoice()
{
    ShowFixture show(CrLfLines({"Dee"}));
    MainControls& ui = show.ui();
    // The system entry is ticked because cleanup left no remembered choice.
    QVERIFY(ui.languagesystem->isChecked());
    QVERIFY(ui.language->menuAction()->isEnabled());

    // Choosing French installs it at once and remembers it; the single message is already in
    // French.
    ui.languagefrench->trigger();
    QVERIFY(ui.languagefrench->isChecked() && !ui.languagesystem->isChecked());
    QCOMPARE(ProgramLanguage::chosen(), QStringLiteral("fr"));
    QCOMPARE(ProgramLanguage::installed(), QStringLiteral("fr"));
    // Said in the new language, which the window's captions take at the next start.
    QCOMPARE(show.messages().messages().size(), 1);
    QCOMPARE(show.messages().messages().first().title, QStringLiteral("Langue"));
    QVERIFY(show.messages().messages().first().text.contains(QStringLiteral("prochain démarrage")));

    // A window made now ticks the remembered choice.
    ShowFixture again(CrLfLines({"Dee"}));
    // A second fixture reads the remembered choice, and its captions come up French.
    QVERIFY(again.ui().languagefrench->isChecked());
    QCOMPARE(again.ui().people->title(), QStringLiteral("Joueurs"));

    // English the same again, the choice of English remembered as such.
    show.messages().clear();
    ui.languageenglish->trigger();
    QCOMPARE(ProgramLanguage::chosen(), QStringLiteral("en"));
    QCOMPARE(ProgramLanguage::installed(), QStringLiteral("en"));
    QCOMPARE(show.messages().messages().size(), 1);
    QCOMPARE(show.messages().messages().first().title, QStringLiteral("Language"));
    // The system's again: nothing remembered.
    ui.languagesystem->trigger();
    // Choosing the system's language removes the setting altogether rather than storing a value.
    QVERIFY(ProgramSettings()->value(QStringLiteral("Language/choice")).isNull());
}

// The browser pages' words in the language, their script's own names untouched.
void TranslationsTest::pagesSpeakTheLanguage()
{
    QVERIFY(ProgramLanguage::install(QStringLiteral("de")));
    const QByteArray key = ScoreboardAccess::NewKey();
    const ScoreboardPages pages(ScoreboardAccess(ScoreboardReach::ThisComputer, key, 8080), 8081);
    // The request's key and host match the access built above.
    const PageReply scoreboard = pages.answer({QStringLiteral("/"), key, QByteArrayLiteral("127.0.0.1:8080")});
    QCOMPARE(scoreboard.status, 200);
    const QByteArray& html = scoreboard.body;
    // Displayed words are German, while script identifiers such as part('paused') stay English;
    // the English "Total bank" must be gone.
    for (const char* said : {"<html lang=\"de\"", ">Gesamtbank<", "aria-label=\"Verbleibende Zeit\"",
                             "<title>Der Quandrel</title>", "? 'angehalten'", "setMark('Verbindung wird wiederhergestellt')"})
        QVERIFY2(html.contains(said), said);
    QVERIFY(html.contains("part('paused')"));
    QVERIFY(!html.contains(">Total bank<"));

    const PageReply overlay = pages.answer({QStringLiteral("/overlay"), key, QByteArrayLiteral("127.0.0.1:8080")});
    QVERIFY(overlay.body.contains(">Stufe<"));
}

// The main window at its own size and every dialog, in a language about 40 %
// longer than English: no text cut off.
void TranslationsTest::longerTextsFit()
{
    PseudoTranslator pseudo;
    // Installed before the fixture so every window and dialog is built with lengthened captions.
    QCoreApplication::installTranslator(&pseudo);
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    QStringList cut = cutOffIn(&show.window());

    show.ui().shortcuts->trigger();
    show.ui().browserscoreboard->trigger();
    show.ui().eveningchart->trigger();
    // Gives the triggered windows time to appear before the top-level windows are scanned.
    QTest::qWait(50);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &show.window() && window->isVisible())
            cut += cutOffIn(window);
    // The save and load forms are opened through the window's lists and checked on the same terms.
    cut += cutOffIn(show.window().lists().openSaveForm());
    cut += cutOffIn(show.window().lists().openLoadForm());
    // Removed before the verdict, because a failing QVERIFY returns at once and would leave this
    // stack object installed.
    QCoreApplication::removeTranslator(&pseudo);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

// Its own main instead of QTEST_MAIN, so the configuration directory can be set before
// QApplication exists.
int main(int argc, char** argv)
{
    // Settings of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Settings are located by application name under the temporary XDG_CONFIG_HOME, which is
    // deleted when main returns.
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_translations.moc"
