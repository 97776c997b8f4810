// The View menu: showing and hiding the logo, the host picture and the statistics panel.
#include "app/ViewMenu.h"

#include "state/ShowContext.h"

void ToggleLogo(ShowContext& /*ctx*/)
{
}

void ToggleOngoingStats(ShowContext& /*ctx*/)
{
}

void ToggleVelmora(ShowContext& /*ctx*/)
{
}

