// What the player-list dialogs' rules may do with their windows: read the
// chosen folder, the typed name and the chosen file, print the path line,
// list a folder's files, and close.
#pragma once

#include <QString>

class PanelSurface;

class SaveDialogScreen {
public:
    virtual ~SaveDialogScreen() = default;
    // The folder open in the folder list.
    virtual QString folder() const = 0;
    // The text of the name box.
    virtual QString typedName() const = 0;
    // The path line.
    virtual PanelSurface& pathLine() = 0;
    virtual void closeDialog() = 0;
};

class LoadDialogScreen {
public:
    virtual ~LoadDialogScreen() = default;
    // The folder open in the folder list.
    virtual QString folder() const = 0;
    // The name of the file selected in the file list, "" when none is.
    virtual QString chosenFile() const = 0;
    // Lists the matching files of the folder, none selected.
    virtual void listFiles(const QString& folder) = 0;
    // Lists the file list's folder again, none selected.
    virtual void refreshFiles() = 0;
    virtual void closeDialog() = 0;
};
