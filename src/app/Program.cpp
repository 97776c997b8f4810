// The program from start to end.
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "app/QuitOnSignal.h"
#include "app/RunningCopy.h"
#include "files/DataFolderLock.h"
#include "files/FolderPath.h"
#include "state/RosterStore.h"
#include "journal/ShowJournal.h"
#include "screen/MessageSeam.h"
#include "dialogs/WidgetMessages.h"

#include <QApplication>

int RunProgram(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUANDREL_VERSION));
    if (const std::optional<int> ended = ReadCommandLine(argc, argv))
        return *ended;

    QApplication app(argc, argv);
    // Ties the window to its installed desktop entry, for the task bar's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("quandrel"));
    QuitOnSignal::install();

    WidgetMessages messages;
    return RunOneCopy(messages, DataFolder());
}

int RunOneCopy(MessageSeam& messages, const QString& dataFolder)
{
    // Two copies would each write their own roster over the other's.
    DataFolderLock lock(dataFolder);
    if (lock.take() == DataFolderLock::Outcome::HeldByAnother) {
        messages.ShowMessage(QStringLiteral("The Quandrel is already running."), QString(),
                             MessageIcon::Information);
        RunningCopy::bringToFront(dataFolder);
        return 0;
    }
    // Without a lock (a read-only folder, say) nothing can be written there
    // anyway; the window then says why once.
    lock.removeLeftovers({RosterStore::fileName(), ShowJournal::fileName(), ShowJournal::latestFileName()});

    RunningCopy running(dataFolder);
    QuandrelWindow window(messages, JoinFolder(dataFolder, RosterStore::fileName()));
    if (QuitOnSignal::requested())
        return 0;
    running.setWindow(&window);
    ShowMaximised(&window);
    return QApplication::exec();
}
