// What one printed line of a text panel holds.
#include "controls/PanelLine.h"

QString PanelLine::text() const
{
    QString line;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) {
            const qsizetype column = qsizetype(zones.value(i)) * kZoneColumns;
            line += QString(std::max<qsizetype>(1, column - line.size()), u' ');
        }
        line += items[i];
    }
    return line;
}
