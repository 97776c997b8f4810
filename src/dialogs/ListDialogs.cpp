// Keeps the two player-list dialogs.
#include "dialogs/ListDialogs.h"

#include "dialogs/LoadForm.h"
#include "dialogs/SaveForm.h"


ListDialogs::ListDialogs(QWidget* mainWindow, MessageSeam& messages, RosterStore& store)
    : m_mainWindow(mainWindow), m_messages(messages), m_store(store)
{
}

// The disconnect comes before the delete so that the destroyed connection, whose lambda uses this
// half-destroyed object, does not run. A dialog that has already closed has deleted itself, so its
// QPointer is null and it is skipped.
ListDialogs::~ListDialogs()
{
    // Dialogs still open when the program ends go with it, quietly.
    for (QWidget* dialog : {static_cast<QWidget*>(m_saveForm), static_cast<QWidget*>(m_loadForm)}) {
        if (dialog) {
            QObject::disconnect(dialog, nullptr, m_mainWindow, nullptr);
            delete dialog;
        }
    }
}

SaveForm* ListDialogs::openSaveForm()
{
    // The QPointer turns null once the form deletes itself on close, so the next call builds a
    // fresh one. While the form is open, the same window is shown again.
    if (!m_saveForm) {
        m_saveForm = new SaveForm(m_messages, m_store);
        // The form has no parent and is a window of its own. The main window is the connection's
        // context, so the connection is dropped if the main window goes first.
        QObject::connect(m_saveForm, &QObject::destroyed, m_mainWindow, [this] { backToMainWindow(); });
    }
    showWindow(m_saveForm);
    return m_saveForm;
}

LoadForm* ListDialogs::openLoadForm()
{
    if (!m_loadForm) {
        m_loadForm = new LoadForm(m_messages, m_store);
        QObject::connect(m_loadForm, &QObject::destroyed, m_mainWindow, [this] { backToMainWindow(); });
    }
    showWindow(m_loadForm);
    return m_loadForm;
}

SaveForm* ListDialogs::saveForm() const
{
    return m_saveForm;
}

LoadForm* ListDialogs::loadForm() const
{
    return m_loadForm;
}

// For a window that is already open, this brings it to the front and gives it the keyboard.
void ListDialogs::showWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void ListDialogs::backToMainWindow()
{
    // Nothing else may hand the focus back (there may be no window manager).
    if (m_mainWindow->isVisible()) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
}
