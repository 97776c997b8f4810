// Keeps the two player-list dialogs: each is created when first asked for,
// shown without blocking, shown again (not created twice) while it is open, and
// destroyed when it closes, after which the main window is made active again.
#pragma once

#include <QPointer>

class LoadForm;
class MessageSeam;
class QWidget;
class RosterStore;
class SaveForm;

class ListDialogs {
public:
    ListDialogs(QWidget* mainWindow, MessageSeam& messages, RosterStore& store);
    ~ListDialogs();

    SaveForm* openSaveForm();
    LoadForm* openLoadForm();

    // The open dialog, or null when it is closed.
    SaveForm* saveForm() const;
    LoadForm* loadForm() const;

private:
    void showWindow(QWidget* window);
    void backToMainWindow();

    QWidget* m_mainWindow;
    MessageSeam& m_messages;
    RosterStore& m_store;
    QPointer<SaveForm> m_saveForm;
    QPointer<LoadForm> m_loadForm;
};
