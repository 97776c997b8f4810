// Every key of the main window, read from its menu items and buttons
// themselves: the items' shortcuts, menu by menu, then the buttons' access
// keys in keyboard order.
#pragma once

#include <QList>
#include <QString>

class QMainWindow;

struct KeyRow {
    QString keys;    // as the desktop writes them: "Ctrl+Z", "Alt+S"
    QString command; // the item's or button's caption, as shown
    QString where;   // "Players menu", "button"

    bool operator==(const KeyRow& other) const = default;
};

QList<KeyRow> KeysOf(const QMainWindow* window);

// A caption as it is shown: "&Start" is "Start", "Lee && Sam" is "Lee & Sam".
QString ShownCaption(const QString& caption);
