// The save dialog as a window: its controls, its own state and the wiring of
// its events; its handlers see it through the save dialog's screen.
#pragma once

#include "listfiles/SaveFormState.h"
#include "screen/ListDialogScreens.h"
#include "dialogs/SaveFormLayout.h"

#include <QWidget>

class SaveForm : public QWidget, public SaveDialogScreen {
    Q_OBJECT
public:
    SaveForm(MessageSeam& messages, RosterStore& store);

    SaveFormControls& controls() { return m_ui; }
    SaveFormState& formState() { return m_state; }
    SaveContext& context() { return m_context; }

    QString folder() const override;
    QString typedName() const override;
    PanelSurface& pathLine() override;
    void closeDialog() override;

private:
    SaveFormControls m_ui;
    SaveFormState m_state;
    SaveContext m_context;
};
