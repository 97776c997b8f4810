// The load dialog as a window: its controls, its own state and the wiring of
// its events; its handlers see it through the load dialog's screen.
#pragma once

#include "listfiles/LoadFormState.h"
#include "screen/ListDialogScreens.h"
#include "dialogs/LoadFormLayout.h"

#include <QWidget>

class LoadForm : public QWidget, public LoadDialogScreen {
    Q_OBJECT
public:
    LoadForm(MessageSeam& messages, RosterStore& store);

    LoadFormControls& controls() { return m_ui; }
    LoadFormState& formState() { return m_state; }
    LoadContext& context() { return m_context; }

    QString folder() const override;
    QString chosenFile() const override;
    void listFiles(const QString& folder) override;
    void refreshFiles() override;
    void closeDialog() override;

private:
    LoadFormControls m_ui;
    LoadFormState m_state;
    LoadContext m_context;
};
