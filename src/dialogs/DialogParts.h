// Small pieces shared by the layouts of the two player-list dialogs.
#pragma once

#include <QRect>
#include <QString>

class FolderList;
class QPushButton;
class QWidget;

// A plain button: never a default button, so Enter and Escape press nothing.
QPushButton* DialogButton(QWidget* window, const char* name, const QString& caption, QRect rect);

// The folder list, opened at the program's current working folder.
FolderList* DialogFolderList(QWidget* window, QRect rect);

// Sizes the window's client area and gives it its caption and default font.
void ShapeDialog(QWidget* window, const char* name, const QString& caption, QSize client);
