// The save dialog's handlers.
#include "listfiles/SaveFormHandlers.h"

#include "listfiles/FolderPath.h"
#include "listfiles/SaveFormState.h"
#include "ui/FolderList.h"
#include "ui/TextPanel.h"

#include <QLineEdit>

namespace {
QString targetPath(const SaveFormControls& ui)
{
    return JoinFolder(ui.Dir1->path(), ui.txtname->text() + QStringLiteral(".txt"));
}
} // namespace

void SaveNameChanged(SaveContext& ctx)
{
    ctx.state.savePath = targetPath(ctx.ui);
    ctx.ui.picPath->ClearPanel();
    ctx.ui.picPath->PrintLine({ctx.state.savePath});
}

void SaveClicked(SaveContext& /*ctx*/)
{
}

void SaveCancelClicked(SaveContext& ctx)
{
    ctx.ui.saveform->close();
}
