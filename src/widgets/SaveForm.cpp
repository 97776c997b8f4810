// The save dialog as a window.
#include "widgets/SaveForm.h"

#include "listfiles/SaveFormHandlers.h"

#include <QLineEdit>
#include <QPushButton>

// m_ui and m_state are declared before m_context, so both already exist when m_context is built
// from them.
SaveForm::SaveForm(MessageSeam& messages, RosterStore& store)
    : m_ui(BuildSaveForm(this)), m_context{m_state, m_ui, messages, store}
{
    // Closing deletes the window, and its controls and context with it.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_ui.txtname, &QLineEdit::textChanged, this, [this] { SaveNameChanged(m_context); });
    connect(m_ui.cmdsave, &QPushButton::clicked, this, [this] { SaveClicked(m_context); });
    connect(m_ui.cmdcancel, &QPushButton::clicked, this, [this] { SaveCancelClicked(m_context); });
}
