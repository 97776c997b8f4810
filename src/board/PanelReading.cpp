// What a printed panel says in words.
#include "board/PanelReading.h"

#include "board/PanelText.h"

#include <QCoreApplication>
#include <QStringList>
#include <QCoreApplication>

namespace {

// The marker panel is read against nine chain levels.
constexpr int kChainLevels = 9;

// " £ 450" or "£ 450" as "£450".
QString pounds(const QString& printed)
{
    QString text = printed.trimmed();
    if (text.startsWith(u'£'))
        text = QStringLiteral("£") + text.mid(1).trimmed();
    return text;
}

// A list of fewer than two items is joined with nothing, so an empty list gives "" and one item
// gives that item; three give "£50, £100 and £200".
QString listInWords(const QStringList& items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QCoreApplication::translate("PanelReading", " and ")
        + items.last();
}

QString chainReading(const PanelPrint& panel)
{
    QStringList reached;
    bool printed = false;
    // Lines without items do not count as printed; bold lines are the values reached, and
    // prepending them reads them in the reverse of their printed order.
    for (const PrintedLine& line : panel.lines) {
        if (line.items.isEmpty())
            continue;
        printed = true;
        if (line.bold)
            reached.prepend(pounds(line.items.first()));
    }
    // A panel with nothing printed reads as empty, while one printed with no bold line reads "No
    // value reached".
    if (!printed)
        return QString();
    if (reached.isEmpty())
        return QCoreApplication::translate("PanelReading", "No value reached");
    return QCoreApplication::translate("PanelReading", "Reached ") + listInWords(reached);
}

QString markerReading(const PanelPrint& panel, const PanelPrint& chain)
{
    const QList<PrintedLine>& lines = panel.lines;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        if (lines[index].items.value(0) != QLatin1String("<<"))
            continue;
        // The marker stands level with the value the next correct answer
        // reaches: line 0 for the ninth, two lines lower for each one below.
        const int level = kChainLevels - int(index) / 2;
        QString words = QCoreApplication::translate("PanelReading", "level %1 of %2").arg(level).arg(kChainLevels);
        if (index < chain.lines.size() && !chain.lines[index].items.isEmpty())
            words += QStringLiteral(", ") + pounds(chain.lines[index].items.first());
        return words;
    }
    return QString();
}

QString bankReading(const PanelPrint& panel)
{
    const QList<PrintedLine>& lines = panel.lines;
    // Only the first item of the first line is read.
    if (lines.isEmpty() || lines.first().items.isEmpty())
        return QString();
    return QCoreApplication::translate("PanelReading", "Bank ") + pounds(lines.first().items.first());
}

QString namesReading(const PanelPrint& print)
{
    const QStringList names = PanelLineTexts(print);
    if (names.isEmpty())
        return QString();
    // One name has its own wording; otherwise %n picks the translated plural for the count.
    return (names.size() == 1 ? QCoreApplication::translate("PanelReading", "1 player: %1")
                              : QCoreApplication::translate("PanelReading", "%n players: %1", nullptr, int(names.size())))
        .arg(names.join(QStringLiteral(", ")));
}

// A table: a header of five items, a rule, an empty line, then a row of five
// items for each player.
QString tableReading(const QList<PrintedLine>& lines)
{
    const QStringList& header = lines.first().items;
    QStringList rows;
    // Only lines with as many items as the header are rows, which passes over the rule and the
    // empty line.
    for (qsizetype index = 1; index < lines.size(); ++index)
        if (lines[index].items.size() == header.size())
            rows.append(TableRowReading(header, lines[index].items));
    if (rows.isEmpty())
        return QCoreApplication::translate("PanelReading", "No players");
    return rows.join(QStringLiteral(". "));
}

bool isTable(const QList<PrintedLine>& lines)
{
    // The first header item is accepted both untranslated and as the translated "Player".
    return !lines.isEmpty() && lines.first().items.size() == 5
        && (lines.first().items.first() == QLatin1String("Player")
            || lines.first().items.first() == QCoreApplication::translate("StatisticsTable", "Player"));
}

// Rosters longer than this are summed up by their first names.
constexpr qsizetype kNamesInFull = 5;
// For seven names the summary reads "7 players: A, B, C and 4 more"; five or fewer are read in
// full.
constexpr qsizetype kNamesFirst = 3;

QString namesSummary(const PanelPrint& print)
{
    const QStringList names = PanelLineTexts(print);
    if (names.size() <= kNamesInFull)
        return namesReading(print);
    return QCoreApplication::translate("PanelReading", "%1 players: %2 and %3 more")
        .arg(names.size())
        .arg(names.mid(0, kNamesFirst).join(QStringLiteral(", ")))
        .arg(names.size() - kNamesFirst);
}

QString tableSummary(const QList<PrintedLine>& lines)
{
    const qsizetype columns = lines.first().items.size();
    int rows = 0;
    // Rows are counted by the same rule as in tableReading.
    for (qsizetype index = 1; index < lines.size(); ++index)
        if (lines[index].items.size() == columns)
            ++rows;
    if (rows == 0)
        return QStringLiteral("No players");
    return rows == 1 ? QCoreApplication::translate("PanelReading", "Table of 1 player")
                     : QCoreApplication::translate("PanelReading", "Table of %1 players").arg(rows);
}

} // namespace

QString TableRowReading(const QStringList& header, const QStringList& row)
{
    QString name = row.value(0);
    if (name.isEmpty())
        name = QCoreApplication::translate("PanelReading", "no name");
    QStringList figures;
    // Columns stop at the shorter of header and row; a header "Banked" with the value " £ 450"
    // reads "banked £450".
    for (qsizetype column = 1; column < header.size() && column < row.size(); ++column) {
        const QString value = row[column].trimmed().startsWith(u'£') ? pounds(row[column]) : row[column].trimmed();
        figures.append(header[column].toLower() + u' ' + value);
    }
    return name + QStringLiteral(": ") + figures.join(QStringLiteral(", "));
}

QString PanelReading(Panel which, const PanelPrint& print, const PanelPrint& chain)
{
    // Chain, marker and bank are read by panel; any other panel is read as a table when its first
    // line looks like one, a roster as names, and otherwise as empty.
    if (which == Panel::chain)
        return chainReading(print);
    if (which == Panel::marker)
        return markerReading(print, chain);
    if (which == Panel::bank)
        return bankReading(print);
    if (isTable(print.lines))
        return tableReading(print.lines);
    if (which == Panel::roster)
        return namesReading(print);
    return QString();
}

QString PanelSummary(Panel which, const PanelPrint& print, const PanelPrint& chain)
{
    // The same choice as PanelReading, but tables and long rosters are summed up rather than read
    // in full.
    if (which == Panel::chain || which == Panel::marker || which == Panel::bank)
        return PanelReading(which, print, chain);
    if (isTable(print.lines))
        return tableSummary(print.lines);
    if (which == Panel::roster)
        return namesSummary(print);
    return QString();
}
