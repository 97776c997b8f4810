// The load dialog as a window: its controls, its own state and the wiring of its events.
#pragma once

#include "listfiles/LoadFormState.h"

#include <QWidget>

class LoadForm : public QWidget {
    Q_OBJECT
public:
    LoadForm(MessageSeam& messages, RosterStore& store);

    LoadFormControls& controls() { return m_ui; }
    LoadFormState& formState() { return m_state; }
    LoadContext& context() { return m_context; }

private:
    LoadFormControls m_ui;
    LoadFormState m_state;
    LoadContext m_context;
};
