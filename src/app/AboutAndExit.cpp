// The About message, and Exit with the host's goodbye.
#include "app/AboutAndExit.h"

#include "state/ShowContext.h"

void ShowAbout(ShowContext& /*ctx*/)
{
}

void ExitShow(ShowContext& /*ctx*/)
{
}

