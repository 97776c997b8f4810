// The load dialog's handlers.
#include "listfiles/LoadFormHandlers.h"

#include "files/FieldReader.h"
#include "files/FileProbe.h"
#include "files/FolderPath.h"
#include "state/RosterStore.h"
#include "listfiles/LoadFormState.h"
#include "screen/ListDialogScreens.h"
#include "screen/MessageSeam.h"

#include <QStringList>
#include <QCoreApplication>

namespace {

void sayFileNotFound(LoadContext& ctx)
{
    ctx.messages.ShowMessage(QCoreApplication::translate("LoadPlayerList", "File Not Found"), QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
}

// A file that is there but holds no list of names: not an ordinary file (a
// device, a named pipe), or a file with NUL bytes in it.
void sayNotAList(LoadContext& ctx, const QString& path, const QString& reason)
{
    ctx.messages.ShowMessage(
        QCoreApplication::translate("LoadPlayerList", "This is not a player list:\n%1\n\n%2\n\nNothing was loaded.").arg(path, reason),
        QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
}

// Reads at most 20 fields of the file into listFields and fieldCount; false,
// with the quiz master told, when the file could not be opened or read in full
// or is no list of names.
bool readSource(LoadContext& ctx)
{
    LoadFormState& state = ctx.state;
    QString error;
    ReadFailure failure = ReadFailure::None;
    const std::optional<QStringList> fields = ReadFirstFields(state.loadPath, kMaxPlayers, &error, &failure);
    if (failure == ReadFailure::NotAList)
        sayNotAList(ctx, state.loadPath, error);
    else if (!fields)
        sayFileNotFound(ctx);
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

    // A chosen name with something other than an ordinary file behind it (a
    // link to a device, say) is there, but is no list: reading says so.
    const bool chosenStands = !chosen.isEmpty() && KindOf(state.loadPath) != FileKind::Missing;
    if (FileExists(state.loadPath).isEmpty() && !chosenStands) {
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
    if (!readSource(ctx)) {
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
