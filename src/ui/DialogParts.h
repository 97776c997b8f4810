// Small pieces shared by the layouts of the two player-list dialogs.
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// A plain button: never a default button, so Enter and Escape press nothing.
QPushButton* DialogButton(QWidget* window, const char* name, const QString& caption, QRect rect);

// Sizes the window's client area and gives it its caption and default font.
void ShapeDialog(QWidget* window, const char* name, const QString& caption, QSize client);
