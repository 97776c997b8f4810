// A goodbye message with the host picture showing.
#include "display/HostFarewell.h"

#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "widgets/MainControls.h"
#include "screen/MessageSeam.h"
#include "widgets/TextPanel.h"

#include <QLabel>

void SayUnderHostPicture(ShowContext& ctx, const QString& text, const QString& title)
{
    MainControls& ui = ctx.ui;
    ui.picOngoing->hide();
    if (!ui.imgVelmora->isHidden()) {
        ctx.messages.ShowMessage(text, title, MessageIcon::Warning);
        return;
    }
    ui.imgVelmora->show();
    ctx.messages.ShowMessage(text, title, MessageIcon::Warning);
    ui.imgVelmora->hide();
    if (ctx.state.statsPanelShown)
        ui.picOngoing->show();
}
