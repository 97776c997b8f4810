// The program from start to end.
#include "app/Program.h"

#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "app/QuitOnSignal.h"
#include "files/RosterStore.h"
#include "widgets/WidgetMessages.h"

#include <QApplication>

int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    // Ties the window to its installed desktop entry, for the task bar's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quandrel"));
    QuitOnSignal::install();

    WidgetMessages messages;
    QuandrelWindow window(messages, RosterStore::defaultPath());
    if (QuitOnSignal::requested())
        return 0;
    ShowMaximised(&window);
    return app.exec();
}
