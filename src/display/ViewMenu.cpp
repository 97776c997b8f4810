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
    if (screen.isShown(Control::imgLogo)) {
        screen.hide(Control::imgLogo);
        screen.setTicked(MenuTick::logo, false);
    } else {
        screen.hide(Control::picOngoing);
        screen.show(Control::imgLogo);
        screen.setTicked(MenuTick::logo, true);
    }
}

void ToggleOngoingStats(ShowContext& ctx)
{
    ShowScreen& screen = ctx.screen;
    if (screen.isShown(Control::picOngoing)) {
        ctx.state.statsPanelShown = false;
        screen.hide(Control::picOngoing);
        screen.setTicked(MenuTick::ongoingstats, false);
    } else {
        // The panel shows whatever was last printed on it; it is renewed with
        // the next statistics table.
        ctx.state.statsPanelShown = true;
        screen.hide(Control::imgVelmora);
        screen.setTicked(MenuTick::Velmora, false);
        screen.hide(Control::imgLogo);
        screen.setTicked(MenuTick::logo, false);
        screen.show(Control::picOngoing);
        screen.setTicked(MenuTick::ongoingstats, true);
    }
}

void ToggleVelmora(ShowContext& ctx)
{
    ShowScreen& screen = ctx.screen;
    if (screen.isShown(Control::imgVelmora)) {
        screen.hide(Control::imgVelmora);
        screen.setTicked(MenuTick::Velmora, false);
    } else {
        // statsPanelShown stays as it is: the next round brings the panel back.
        screen.hide(Control::picOngoing);
        screen.setTicked(MenuTick::ongoingstats, false);
        screen.show(Control::imgVelmora);
        screen.setTicked(MenuTick::Velmora, true);
    }
}
