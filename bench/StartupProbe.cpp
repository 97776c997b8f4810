// The program's own start-up, as RunProgram does it (the application, the data
// folder's lock, the running-copy check, the main window over the working
// roster file in the user's data folder with its journal, shown maximised),
// ended by the main window's first full paint. The roster file is wherever
// XDG_DATA_HOME points, the settings wherever XDG_CONFIG_HOME does; the parent
// puts 20 names there.
//
//   bench_startup_probe <origin-ns>
#include "FirstPaintWatch.h"

#include "app/Program.h"
#include "app/QuitOnSignal.h"
#include "dialogs/WidgetMessages.h"
#include "files/FolderPath.h"

#include <QApplication>

int main(int argc, char** argv)
{
    const std::int64_t origin = FirstPaintWatch::OriginFromArguments(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("quandrel"));
    QuitOnSignal::install();

    new FirstPaintWatch(&app, origin);
    WidgetMessages messages;
    return RunOneCopy(messages, DataFolder());
}
