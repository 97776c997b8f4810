// The View menu: showing and hiding the logo, the host picture and the statistics panel.
//
// Each item decides by whether its control is shown, never by its tick: the
// ticks are set here explicitly, and the ones an item does not speak for are
// left alone, so a tick can drift from what it stands for.
#include "display/ViewMenu.h"

#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "widgets/MainControls.h"
#include "widgets/TextPanel.h"

#include <QAction>
#include <QLabel>

void ToggleLogo(ShowContext& ctx)
{
    MainControls& ui = ctx.ui;
    ctx.state.statsPanelShown = false;
    if (!ui.imgLogo->isHidden()) {
        ui.imgLogo->hide();
        ui.logo->setChecked(false);
    } else {
        ui.picOngoing->hide();
        ui.imgLogo->show();
        ui.logo->setChecked(true);
    }
}

void ToggleOngoingStats(ShowContext& ctx)
{
    MainControls& ui = ctx.ui;
    if (!ui.picOngoing->isHidden()) {
        ctx.state.statsPanelShown = false;
        ui.picOngoing->hide();
        ui.ongoingstats->setChecked(false);
    } else {
        // The panel shows whatever was last printed on it; it is renewed with
        // the next statistics table.
        ctx.state.statsPanelShown = true;
        ui.imgVelmora->hide();
        ui.Velmora->setChecked(false);
        ui.imgLogo->hide();
        ui.logo->setChecked(false);
        ui.picOngoing->show();
        ui.ongoingstats->setChecked(true);
    }
}

void ToggleVelmora(ShowContext& ctx)
{
    MainControls& ui = ctx.ui;
    if (!ui.imgVelmora->isHidden()) {
        ui.imgVelmora->hide();
        ui.Velmora->setChecked(false);
    } else {
        // statsPanelShown stays as it is: the next round brings the panel back.
        ui.picOngoing->hide();
        ui.ongoingstats->setChecked(false);
        ui.imgVelmora->show();
        ui.Velmora->setChecked(true);
    }
}
