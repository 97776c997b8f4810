// The save dialog "Save": its controls by name, and the layout that builds them.
#pragma once

class FolderList;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TextPanel;

struct SaveFormControls {
    QWidget* saveform = nullptr;
    TextPanel* picPath = nullptr; // path line
    QPushButton* cmdcancel = nullptr;
    QPushButton* cmdsave = nullptr;
    FolderList* Dir1 = nullptr;   // folder list
    QLineEdit* txtname = nullptr; // name box
    QLabel* Label1 = nullptr;
};

SaveFormControls BuildSaveForm(QWidget* window);
