// The save dialog's handlers.
#include "listfiles/SaveFormHandlers.h"

#include "files/FolderPath.h"
#include "files/LineWriter.h"
#include "state/RosterStore.h"
#include "listfiles/SaveFormState.h"
#include "screen/ListDialogScreens.h"
#include "screen/MessageSeam.h"
#include "screen/PanelSurface.h"
#include <QCoreApplication>

namespace {
QString targetPath(const SaveDialogScreen& screen)
{
    return JoinFolder(screen.folder(), screen.typedName() + QStringLiteral(".txt"));
}
} // namespace

void SaveNameChanged(SaveContext& ctx)
{
    ctx.state.savePath = targetPath(ctx.screen);
    PanelSurface& pathLine = ctx.screen.pathLine();
    pathLine.ClearPanel();
    pathLine.PrintLine({ctx.state.savePath});
}

void SaveClicked(SaveContext& ctx)
{
    SaveFormState& state = ctx.state;
    // The folder open at this moment counts, whatever the path line still shows.
    state.savePath = targetPath(ctx.screen);

    // Without a name the file would be ".txt", hidden on this system and never
    // listed by the load dialog.
    if (ctx.screen.typedName().isEmpty()) {
        ctx.messages.ShowMessage(QCoreApplication::translate("SavePlayerList", "Invalid Path"), QCoreApplication::translate("Messages", "Error"),
                                 MessageIcon::Error);
        return;
    }

    // The working roster file, at most 20 fields; when it cannot be read the
    // store tells the quiz master why and nothing is written.
    const std::optional<QStringList> fields = ctx.store.read(RosterStore::Asker::QuizMaster);
    if (!fields)
        return;
    state.fieldIndex = 0;
    for (const QString& field : *fields)
        state.listFields[++state.fieldIndex] = field;

    LineWriter writer;
    bool written = writer.OpenForWriting(state.savePath);
    state.fieldCount = state.fieldIndex;
    for (state.fieldIndex = 1; written && state.fieldIndex <= state.fieldCount; ++state.fieldIndex)
        writer.WriteLine(state.listFields[state.fieldIndex]);
    written = written && writer.CloseFile();
    if (!written) {
        // Nothing of the new file is left behind; the dialog stays open so that
        // another folder or name can be tried.
        ctx.messages.ShowMessage(QCoreApplication::translate("SavePlayerList", "The player list could not be saved to\n%1\n\n%2")
                                     .arg(state.savePath, writer.errorString()),
                                 QCoreApplication::translate("Messages", "Error"), MessageIcon::Error);
        return;
    }
    ctx.screen.closeDialog();
}

void SaveCancelClicked(SaveContext& ctx)
{
    ctx.screen.closeDialog();
}
