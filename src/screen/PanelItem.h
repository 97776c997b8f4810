// One item of a printed line: a text, printed as it is, or a number, printed with
// one leading blank when not negative and one trailing blank.
#pragma once

#include <QString>

struct PanelItem {
    QString text;

    PanelItem(const QString& value) : text(value) {}
    PanelItem(const char* value) : text(QString::fromUtf8(value)) {}
    static PanelItem Number(float value);
};
