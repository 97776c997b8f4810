// Saved > Export Evening... on the real window: an evening played through the
// buttons and menus, exported through the file dialog, and read back with
// python3's csv module agrees with the final tables the roster panel showed
// and with the names the show gave; with no round played nothing is asked.
#include "round/RoundClock.h"
#include "support/CsvReadBack.h"
#include "support/DocumentsFolder.h"
#include "support/FileDialogDriver.h"
#include "support/ShowFixture.h"
#include "controls/TextPanel.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The final table's rows on the roster panel, each as its printed items.
QList<QStringList> finalTable(ShowFixture& show)
{
    // Row 0 of each table begins at index 3, so the panel's first three lines are skipped and each
    // appended entry is one player's printed items.
    QList<QStringList> rows;
    const QList<PanelLine>& lines = show.ui().picresult->lines();
    for (qsizetype i = 3; i < lines.size(); ++i)
        rows.append(lines[i].items);
    return rows;
}

// A round through the buttons: 'c' Correct, 'w' Wrong, 'b' Bank; the clock
// ticked by hand for the seconds given.
void playRound(ShowFixture& show, const char* seconds, const char* presses, int ticks)
{
    MainControls& ui = show.ui();
    ui.txttime->setText(QString::fromLatin1(seconds));
    ui.cmdStart->click();
    for (const char* press = presses; *press; ++press)
        (*press == 'c' ? ui.right : *press == 'w' ? ui.wrong : ui.cmdbank)->click();
    // ClockTick is run straight on the context rather than by a timer, so a round lasts exactly
    // the given number of ticks.
    for (int tick = 0; tick < ticks; ++tick)
        ClockTick(show.ctx());
}

// Cuts by length only and never checks that the message really ends with the suffix.
// "Statistically,  Dee  is the Quandrel" with a 16-character prefix and a 17-character suffix
// gives mid(16, 36 - 16 - 17 = 3), which is "Dee".
QString nameNamed(const QString& message, const QString& before, const QString& after)
{
    return message.mid(before.size(), message.size() - before.size() - after.size());
}

} // namespace

class EveningExportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menusHoldTheNewItems();
    void exportedEveningReadsBackAsTheFinalTables();
    void nothingPlayedYetAsksNothing();

private:
    // A single temporary home lives for the whole test object, so every slot shares it. It holds
    // both the documents folder and the exported file.
    QTemporaryDir m_home;
    QString m_documents;
};

void EveningExportTest::initTestCase()
{
    m_documents = UseDocumentsFolder(m_home.filePath(QStringLiteral("Papers")));
}

void EveningExportTest::menusHoldTheNewItems()
{
    ShowFixture show(CrLfLines({"Dee"}));
    const auto captions = [&](const char* menu) {
        QStringList shown;
        // Separators are listed as "--", so the comparison covers where the separators sit as well
        // as the captions.
        for (QAction* action : show.window().findChild<QMenu*>(QLatin1String(menu))->actions())
            shown.append(action->isSeparator() ? QStringLiteral("--") : action->text());
        return shown;
    };
    QCOMPARE(captions("saved"),
             (QStringList{"Load Player List", "Save Player List", "--", "Export Evening...", "Load Questions..."}));
    // Only the first five entries of the statistics menu are compared; any later items may vary.
    QCOMPARE(captions("statistics").mid(0, 5), (QStringList{"Logo", "Velmora", "Ongoing Stats", "--", "Evening Chart"}));
    QCOMPARE(show.ui().exportevening->objectName(), QStringLiteral("exportevening"));
    QCOMPARE(show.ui().eveningchart->objectName(), QStringLiteral("eveningchart"));
}

void EveningExportTest::exportedEveningReadsBackAsTheFinalTables()
{
    if (!CanReadCsvWithPython())
        QSKIP("python3 is not installed (tools/install-deps.sh installs it for ./test.sh)");
    const QStringList roster = {"Dee", "=1+2", "Zoë", "-Max", "@home"};
    ShowFixture show(CrLfLines(roster));
    show.show();
    ScriptedMessages& seam = show.messages();
    // Earlier messages are cleared so that `said` holds only this evening's messages.
    seam.clear();

    // Round 1 stopped by hand after 7 seconds; "@home" voted off; round 2,
    // opened by "=1+2", to the clock.
    playRound(show, "30", "ccbwcwccbcccw", 7);
    // Stop after 7 ticks ends round 1 at 7 seconds, and its table is captured before the removal
    // changes the roster.
    show.ui().cmdstop->click();
    QList<QList<QStringList>> tables{finalTable(show)};
    // The scripted answer makes the removal prompt pick "@home".
    seam.answer(QStringLiteral("@home"));
    show.ui().peopleremove->trigger();
    // Twenty ticks on a 20-second clock let round 2 end by the clock, not by Stop.
    playRound(show, "20", "wccccbcbw", 20);
    tables.append(finalTable(show));
    const QStringList said = seam.messageTexts();
    const QString verdictStart = QStringLiteral("Statistically,  ");
    const QString verdictEnd = QStringLiteral("  is the Quandrel");
    QStringList lowest;
    QStringList strongest;
    // Each round end gives one verdict, so two are expected. Round 2's opening names round 1's
    // strongest player, so only one strongest is expected.
    for (const QString& text : said) {
        if (text.startsWith(verdictStart))
            lowest.append(nameNamed(text, verdictStart, verdictEnd));
        const QString strongestStart = QStringLiteral("We'll start with the strongest link from the last round, that's ");
        if (text.startsWith(strongestStart))
            strongest.append(nameNamed(text, strongestStart, QStringLiteral("...")));
    }
    QCOMPARE(lowest.size(), 2);
    QCOMPARE(strongest.size(), 1);

    // Saved > Export Evening...: the dialog offers the evening's file in the
    // documents folder; the quiz master picks a file of their own.
    const QString target = m_home.filePath(QStringLiteral("evening.csv"));
    // The expected file name uses the date the first round started in the record, not the clock at
    // export time.
    const QString today = show.window().evening().record().rounds.at(0).started.date().toString(u"yyyy-MM-dd");
    QString offered;
    QStringList filters;
    bool native = true;
    QString title;
    const std::shared_ptr<bool> seen = AnswerNextFileDialog([&](QFileDialog* dialog) {
            offered = dialog->selectedFiles().value(0);
            filters = dialog->nameFilters();
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            title = dialog->windowTitle();
            dialog->selectFile(target);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
        });
    show.ui().exportevening->trigger();
    QVERIFY(*seen);
    QCOMPARE(offered, m_documents + QStringLiteral("/quandrel-") + today + QStringLiteral(".csv"));
    QCOMPARE(filters, QStringList{QStringLiteral("CSV files (*.csv)")});
    QVERIFY(!native);
    QCOMPARE(title, QStringLiteral("Export Evening"));
    // Exporting must add no message to those already said.
    QCOMPARE(seam.messageTexts(), said);

    QString error;
    // The file is parsed by python3's csv module. On failure `error` carries the reason, which
    // QVERIFY2 prints.
    const std::optional<QList<QStringList>> rows = ReadCsvWithPython(target, &error);
    QVERIFY2(rows, qPrintable(error));
    QCOMPARE(rows->value(0), QStringLiteral("Round,Started,Seconds,Player,Right,Wrong,Banked,Strength,Round bank,"
                                            "Lowest,Strongest")
                                 .split(u','));
    // One header row, then one row for each printed line of both tables, in order.
    QCOMPARE(rows->size(), 1 + tables[0].size() + tables[1].size());
    const QRegularExpression dateTime(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"));
    qsizetype at = 1;
    for (int round = 0; round < 2; ++round) {
        QStringList lowestRows;
        QStringList strongestRows;
        for (const QStringList& printed : tables[round]) {
            const QStringList& fields = rows->at(at++);
            QCOMPARE(fields.size(), 11);
            QCOMPARE(fields[0], QString::number(round + 1));
            QVERIFY2(dateTime.match(fields[1]).hasMatch(), qPrintable(fields[1]));
            QCOMPARE(fields[2], round == 0 ? QStringLiteral("7") : QStringLiteral("20"));
            // A name starting with '=', '+', '-' or '@' is expected with a leading apostrophe.
            // "=1+2" is written as "'=1+2" and "-Max" as "'-Max", while "Zoë" stays as it is.
            const QString name = QStringLiteral("=+-@").contains(printed[0].front()) ? u'\'' + printed[0] : printed[0];
            QCOMPARE(fields[3], name);
            // Printed counts may be padded on the panel, so they are trimmed before comparing.
            QCOMPARE(fields[4], printed[1].trimmed());
            QCOMPARE(fields[5], printed[2].trimmed());
            // The bank column holds the bare figure; the panel prints it after "£ ".
            QCOMPARE(QStringLiteral("£ ") + fields[6], printed[3]);
            QCOMPARE(fields[7], printed[4].trimmed());
            // Column 9 marks the lowest player and column 10 the strongest. Exactly one row per
            // round must be marked lowest, and it must be the name that round's verdict gave.
            if (fields[9] == QLatin1String("yes"))
                lowestRows.append(printed[0]);
            if (fields[10] == QLatin1String("yes"))
                strongestRows.append(printed[0]);
        }
        QCOMPARE(lowestRows, QStringList{lowest[round]});
        // Only round 1's strongest player was announced, so round 2's strongest column is not
        // checked.
        if (round == 0)
            QCOMPARE(strongestRows, QStringList{strongest[0]});
    }
    // The round banks add up to the total the show keeps.
    qint64 banked = 0;
    // The round bank repeats on every row of its round, so it is added only where the round number
    // changes. Rows of rounds 1,1,1,1,2,2,2 add column 8 at rows 1 and 5.
    for (qsizetype row = 1; row < rows->size(); ++row)
        if (row == 1 || rows->at(row)[0] != rows->at(row - 1)[0])
            banked += rows->at(row)[8].toLongLong();
    QCOMPARE(double(banked), double(show.state().totalBank) + double(show.state().roundBank));
}

void EveningExportTest::nothingPlayedYetAsksNothing()
{
    ShowFixture show(CrLfLines({"Dee", "Raj"}));
    show.show();
    show.messages().clear();
    const std::shared_ptr<bool> seen = AnswerNextFileDialog([](QFileDialog* dialog) { dialog->reject(); });
    show.ui().exportevening->trigger();
    // The wait gives any dialog that would open later time to appear, so the check of the flag
    // below is meaningful.
    QTest::qWait(100);
    QVERIFY(!*seen);
    // Instead of opening a dialog, the show says only that no rounds have been played.
    QCOMPARE(show.messages().messageTexts(), QStringList{QStringLiteral("No rounds played yet")});
}

QTEST_MAIN(EveningExportTest)
#include "test_evening_export.moc"
