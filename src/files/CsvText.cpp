// Fields and lines of a comma-separated file.
#include "files/CsvText.h"

QString CsvField(const QString& text)
{
    // A semicolon separates fields where a spreadsheet reads it as the list
    // separator: quoted, it stays inside the field.
    const bool quoted = text.contains(u',') || text.contains(u';') || text.contains(u'"') || text.contains(u'\r')
        || text.contains(u'\n') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString CsvLine(const QStringList& fields)
{
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields)
        written.append(CsvField(field));
    return written.join(u',');
}

QString FormulaSafe(const QString& text)
{
    // A tab or a carriage return in front is passed over by a spreadsheet,
    // which then reads whatever follows it.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}
