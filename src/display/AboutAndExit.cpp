// The About message, and Exit with the host's goodbye.
#include "display/AboutAndExit.h"

#include "display/HostFarewell.h"
#include "screen/MessageSeam.h"
#include "screen/ShowScreen.h"
#include "state/ShowContext.h"
#include <QCoreApplication>

void ShowAbout(ShowContext& ctx)
{
    ctx.messages.ShowMessage(QCoreApplication::translate("AboutAndExit", "The Unofficial Quandrel Computer\r\n"
                                            "Written for quiz masters who run the show live\r\n"
                                            "Pictures and program made by The Quandrel's developers"),
                             QCoreApplication::translate("AboutAndExit", "About The Quandrel Computer"), MessageIcon::None);
}

void ExitShow(ShowContext& ctx)
{
    SayUnderHostPicture(ctx, AnnouncementKind::None, QCoreApplication::translate("AboutAndExit", "Goodbye"), QStringLiteral("Wink"));
    // Only the main window closes: an open save or load dialog stays until the
    // quiz master closes it, and the program ends with its last window.
    // Nothing needs writing: every roster edit has already saved the roster.
    ctx.screen.closeMainWindow();
}
