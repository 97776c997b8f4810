// The load dialog as a window.
#include "dialogs/LoadForm.h"

#include "screen/HandlerAbandon.h"
#include "listfiles/LoadFormHandlers.h"
#include "dialogs/FileList.h"
#include "dialogs/FolderList.h"

#include <QPushButton>

// m_state is declared before m_context, so it already exists when the context takes a reference to
// it. BuildLoadForm builds every control as a child of this window.
LoadForm::LoadForm(MessageSeam& messages, RosterStore& store)
    : m_ui(BuildLoadForm(this)), m_context{m_state, *this, messages, store}
{
    // Deleting on close is what clears ListDialogs' pointer to this form.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_ui.Dir1, &FolderList::pathChanged, this, [this] { LoadFolderChanged(m_context); });
    // A double-click on a file and the Load button both reach LoadClicked through
    // HandlerAbandon::Run. The folder change and Cancel call their handlers directly.
    connect(m_ui.File1, &FileList::fileDoubleClicked, this,
            [this] { HandlerAbandon::Run([this] { LoadClicked(m_context); }); });
    connect(m_ui.cmdload, &QPushButton::clicked, this,
            [this] { HandlerAbandon::Run([this] { LoadClicked(m_context); }); });
    connect(m_ui.cmdcancel, &QPushButton::clicked, this, [this] { LoadCancelClicked(m_context); });
}

QString LoadForm::folder() const
{
    return m_ui.Dir1->path();
}

QString LoadForm::chosenFile() const
{
    return m_ui.File1->selectedName();
}

// setPath alone does not list anything again, so refresh must follow it.
void LoadForm::listFiles(const QString& folder)
{
    m_ui.File1->setPath(folder);
    m_ui.File1->refresh();
}

void LoadForm::refreshFiles()
{
    m_ui.File1->refresh();
}

void LoadForm::closeDialog()
{
    close();
}
