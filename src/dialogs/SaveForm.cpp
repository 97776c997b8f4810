// The save dialog as a window.
#include "dialogs/SaveForm.h"

#include "screen/HandlerAbandon.h"
#include "listfiles/SaveFormHandlers.h"
#include "dialogs/FolderList.h"
#include "controls/TextPanel.h"

#include <QLineEdit>
#include <QPushButton>

// The form is built the same way as the load form: controls first, then a context that refers to
// m_state and to this screen.
SaveForm::SaveForm(MessageSeam& messages, RosterStore& store)
    : m_ui(BuildSaveForm(this)), m_context{m_state, *this, messages, store}
{
    setAttribute(Qt::WA_DeleteOnClose);
    // This runs on every change to the name box's text, including changes made by code.
    connect(m_ui.txtname, &QLineEdit::textChanged, this, [this] { SaveNameChanged(m_context); });
    // Only Save runs through HandlerAbandon::Run; Cancel and name changes call their handlers
    // directly.
    connect(m_ui.cmdsave, &QPushButton::clicked, this,
            [this] { HandlerAbandon::Run([this] { SaveClicked(m_context); }); });
    connect(m_ui.cmdcancel, &QPushButton::clicked, this, [this] { SaveCancelClicked(m_context); });
}

QString SaveForm::folder() const
{
    return m_ui.Dir1->path();
}

QString SaveForm::typedName() const
{
    return m_ui.txtname->text();
}

// The panel is dereferenced without a check, and BuildSaveForm sets it when the form is built.
PanelSurface& SaveForm::pathLine()
{
    return *m_ui.picPath;
}

void SaveForm::closeDialog()
{
    close();
}
