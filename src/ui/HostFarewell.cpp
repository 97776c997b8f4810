// A goodbye message with the host picture showing.
#include "ui/HostFarewell.h"

#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "ui/MainControls.h"
#include "ui/MessageSeam.h"
#include "ui/TextPanel.h"

#include <QLabel>

void SayUnderHostPicture(ShowContext& ctx, const QString& text, const QString& title)
{
    MainControls& ui = ctx.ui;
    // The ongoing picture is hidden in both branches.
    ui.picOngoing->hide();
    // When the host picture is already up, it stays up after the message, and the ongoing picture
    // stays hidden.
    if (!ui.imgVelmora->isHidden()) {
        ctx.messages.ShowMessage(text, title, MessageIcon::Warning);
        return;
    }
    // Otherwise the host picture is up only while the message shows. Afterwards the ongoing
    // picture comes back only if the statistics panel was shown.
    ui.imgVelmora->show();
    ctx.messages.ShowMessage(text, title, MessageIcon::Warning);
    ui.imgVelmora->hide();
    if (ctx.state.statsPanelShown)
        ui.picOngoing->show();
}
