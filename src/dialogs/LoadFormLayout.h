// The load dialog "Load": its controls by name, and the layout that builds them.
#pragma once

class FileList;
class FolderList;
class QPushButton;
class QWidget;

struct LoadFormControls {
    QWidget* loadform = nullptr;
    FileList* File1 = nullptr;  // file list
    QPushButton* cmdload = nullptr;
    QPushButton* cmdcancel = nullptr;
    FolderList* Dir1 = nullptr; // folder list
};

LoadFormControls BuildLoadForm(QWidget* window);
