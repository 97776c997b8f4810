// The program's own start-up, as RunProgram does it (application, main window
// over the working roster file in the user's data folder, shown maximised),
// ended by its first full paint. The roster file is wherever XDG_DATA_HOME
// points; the parent puts 20 names there.
//
//   bench_startup_probe <origin-ns>
#include "FirstPaintWatch.h"

#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "show/Show.h"
#include "app/QuitOnSignal.h"
#include "state/RosterStore.h"
#include "dialogs/WidgetMessages.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const std::int64_t origin = FirstPaintWatch::OriginFromArguments(argc, argv);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QuitOnSignal::install();

    WidgetMessages messages;
    Show show(messages, RosterStore::defaultPath());
    QuandrelWindow window(show);
    new FirstPaintWatch(&window, origin);
    ShowMaximised(&window);
    return app.exec();
}
