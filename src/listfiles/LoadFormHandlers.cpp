// The load dialog's handlers.
#include "listfiles/LoadFormHandlers.h"

#include "listfiles/LoadFormState.h"
#include "ui/FileList.h"
#include "ui/FolderList.h"

#include <QWidget>

void LoadFolderChanged(LoadContext& ctx)
{
    ctx.ui.File1->setPath(ctx.ui.Dir1->path());
    ctx.ui.File1->refresh();
}

void LoadClicked(LoadContext& /*ctx*/)
{
}

void LoadCancelClicked(LoadContext& ctx)
{
    ctx.ui.loadform->close();
}
