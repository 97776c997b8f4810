// The save dialog as a window: its controls, its own state and the wiring of its events.
#pragma once

#include "listfiles/SaveFormState.h"

#include <QWidget>

class SaveForm : public QWidget {
    Q_OBJECT
public:
    SaveForm(MessageSeam& messages, RosterStore& store);

    SaveFormControls& controls() { return m_ui; }
    SaveFormState& formState() { return m_state; }
    SaveContext& context() { return m_context; }

private:
    SaveFormControls m_ui;
    SaveFormState m_state;
    SaveContext m_context;
};
