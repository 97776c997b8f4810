// Asks the quiz master where to write a file, with the toolkit's own save
// dialog: the same look and keys on every desktop, and a widget like any
// other for tests to drive.
#pragma once

#include <QString>

class QWidget;

struct SaveFileQuestion {
    QString title;         // the dialog's title
    QString name;          // the dialog's objectName
    QString suggestedPath; // the folder it opens in and the name it offers
    QString filter;        // "CSV files (*.csv)"
    QString suffix;        // added to a name typed without one
};

// The chosen path, or an empty text when the quiz master cancels. The dialog
// is modal over `parent` and asks before it lets an existing file be replaced.
QString ChooseFileToWrite(QWidget* parent, const SaveFileQuestion& question);
