// A printed panel as lines of text.
#include "board/PanelText.h"

namespace {
constexpr qsizetype kZoneColumns = 14;
}

QStringList PanelLineTexts(const PanelPrint& print)
{
    QStringList texts;
    texts.reserve(print.lines.size());
    for (const PrintedLine& line : print.lines) {
        QString text;
        for (qsizetype i = 0; i < line.items.size(); ++i) {
            if (i > 0) {
                // Rounds the text's length up to the next multiple of 14: after 5 characters the
                // next item starts at column 14; after exactly 14 the rounding gives no blank, so
                // the max adds one and the item starts at 15.
                const qsizetype zoneStart = (text.size() + kZoneColumns - 1) / kZoneColumns * kZoneColumns;
                text += QString(std::max<qsizetype>(1, zoneStart - text.size()), u' ');
            }
            text += line.items[i];
        }
        texts.append(text);
    }
    return texts;
}
