// The View menu: showing and hiding the logo, the host picture and the statistics panel.
//
// Each item decides by whether its control is shown, never by its tick: the
// ticks are set here explicitly, and the ones an item does not speak for are
// left alone, so a tick can drift from what it stands for.
#include "display/ViewMenu.h"

#include "screen/ShowScreen.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"

void ToggleLogo(ShowContext& ctx)
{
    ShowScreen& screen = ctx.screen;
    ctx.state.statsPanelShown = false;
    if (screen.isShown(Control::logo)) {
        screen.hide(Control::logo);
        screen.setTicked(MenuTick::logo, false);
    } else {
        screen.hide(Control::statisticsPanel);
        screen.show(Control::logo);
        screen.setTicked(MenuTick::logo, true);
    }
}

void ToggleOngoingStats(ShowContext& ctx)
{
    ShowScreen& screen = ctx.screen;
    if (screen.isShown(Control::statisticsPanel)) {
        ctx.state.statsPanelShown = false;
        screen.hide(Control::statisticsPanel);
        screen.setTicked(MenuTick::ongoingStats, false);
    } else {
        // The panel shows whatever was last printed on it; it is renewed with
        // the next statistics table.
        ctx.state.statsPanelShown = true;
        screen.hide(Control::hostPicture);
        screen.setTicked(MenuTick::hostPicture, false);
        screen.hide(Control::logo);
        screen.setTicked(MenuTick::logo, false);
        screen.show(Control::statisticsPanel);
        screen.setTicked(MenuTick::ongoingStats, true);
    }
}

void ToggleHostPicture(ShowContext& ctx)
{
    ShowScreen& screen = ctx.screen;
    if (screen.isShown(Control::hostPicture)) {
        screen.hide(Control::hostPicture);
        screen.setTicked(MenuTick::hostPicture, false);
    } else {
        // statsPanelShown stays as it is: the next round brings the panel back.
        screen.hide(Control::statisticsPanel);
        screen.setTicked(MenuTick::ongoingStats, false);
        screen.show(Control::hostPicture);
        screen.setTicked(MenuTick::hostPicture, true);
    }
}
