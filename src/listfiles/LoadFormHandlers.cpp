// The load dialog's handlers.
#include "listfiles/LoadFormHandlers.h"

#include "files/FieldReader.h"
#include "files/FileProbe.h"
#include "files/FolderPath.h"
#include "files/RosterStore.h"
#include "listfiles/LoadFormState.h"
#include "screen/ListDialogScreens.h"
#include "screen/MessageSeam.h"

#include <QStringList>

namespace {

void sayFileNotFound(LoadContext& ctx)
{
    ctx.messages.ShowMessage(QStringLiteral("File Not Found"), QStringLiteral("Error"), MessageIcon::Error);
}

// Reads at most 20 fields of the file into listFields and fieldCount; false
// when the file could not be opened or read in full.
bool readSource(LoadFormState& state)
{
    QString error;
    const std::optional<QStringList> fields = ReadFirstFields(state.loadPath, kMaxPlayers, &error);
    if (!fields)
        return false;
    state.fieldIndex = 0;
    for (const QString& field : *fields)
        state.listFields[++state.fieldIndex] = field;
    state.fieldCount = state.fieldIndex;
    return true;
}

} // namespace

void LoadFolderChanged(LoadContext& ctx)
{
    ctx.screen.listFiles(ctx.screen.folder());
}

void LoadClicked(LoadContext& ctx)
{
    LoadFormState& state = ctx.state;
    const QString chosen = ctx.screen.chosenFile();
    state.loadPath = JoinFolder(ctx.screen.folder(), chosen);

    if (FileExists(state.loadPath).isEmpty()) {
        sayFileNotFound(ctx);
        // A chosen file that has gone since the folder was listed: nothing is
        // copied, and the list shows what the folder holds now.
        if (!chosen.isEmpty()) {
            ctx.screen.refreshFiles();
            return;
        }
        state.loadPath = ctx.store.path();
    }
    // With nothing chosen the working roster file is copied onto itself.
    if (ctx.screen.chosenFile().isEmpty()) {
        sayFileNotFound(ctx);
        state.loadPath = ctx.store.path();
    }

    // The source is read whole and closed before the working roster file is
    // replaced, so the working file may be its own source.
    if (!readSource(state)) {
        sayFileNotFound(ctx);
        ctx.screen.refreshFiles();
        return;
    }
    QStringList fields;
    for (state.fieldIndex = 1; state.fieldIndex <= state.fieldCount; ++state.fieldIndex)
        fields.append(state.listFields[state.fieldIndex]);
    // A failed write is told by the store; the dialog stays open.
    if (!ctx.store.save(fields))
        return;
    ctx.screen.closeDialog();
}

void LoadCancelClicked(LoadContext& ctx)
{
    ctx.screen.closeDialog();
}
