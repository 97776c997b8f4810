// The program from start to end.
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "app/QuitOnSignal.h"
#include "app/RunningCopy.h"
#include "show/Show.h"
#include "files/DataFolderLock.h"
#include "files/FolderPath.h"
#include "state/RosterStore.h"
#include "journal/ShowJournal.h"
#include "screen/MessageSeam.h"
#include "dialogs/WidgetMessages.h"
#include "language/ProgramLanguage.h"

#include <QApplication>
#include <QCoreApplication>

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
    ProgramLanguage::install(ProgramLanguage::resolve(ProgramLanguage::chosen()));

    WidgetMessages messages;
    return RunOneCopy(messages, DataFolder());
}

namespace {

// Without its lock the program keeps no journal, and touches none left from
// before: the evening stays to be resumed once the folder is put right.
void sayNoLock(MessageSeam& messages, const QString& what)
{
    messages.ShowMessage(what + QCoreApplication::translate("Program", "\n\nThe show goes on, but no journal of it is kept: should the "
                                              "program stop, it could not be resumed. An evening left to resume "
                                              "from before is kept until the program holds its lock again."),
                         QCoreApplication::translate("Messages", "Error"), MessageIcon::Warning);
}

} // namespace

int RunOneCopy(MessageSeam& messages, const QString& dataFolder)
{
    // Two copies would each write their own roster over the other's. Only a
    // copy that answers is running; a lock file that no running copy holds is
    // taken over, whatever it says.
    DataFolderLock lock(dataFolder);
    switch (lock.take()) {
    case DataFolderLock::Outcome::HeldByAnother:
        if (RunningCopy::answers(dataFolder)) {
            messages.ShowMessage(QCoreApplication::translate("Program", "The Quandrel is already running."), QString(),
                                 MessageIcon::Information);
            RunningCopy::bringToFront(dataFolder);
            return 0;
        }
        sayNoLock(messages,
                  QCoreApplication::translate("Program", "The lock file of the data folder\n%1\nis held by another program%2, which does "
                                 "not answer as The Quandrel would.")
                      .arg(lock.path(), lock.holder() > 0 ? QCoreApplication::translate("Program", " (process %1)").arg(lock.holder())
                                                          : QString()));
        break;
    case DataFolderLock::Outcome::NotPossible:
        sayNoLock(messages,
                  QCoreApplication::translate("Program", "The Quandrel cannot keep its lock file in the data folder:\n%1\n\n%2")
                      .arg(lock.path(), lock.problem()));
        break;
    case DataFolderLock::Outcome::Ours:
        // The temporary files of writes cut short, now that none is under way.
        lock.removeLeftovers({RosterStore::fileName(), ShowJournal::fileName(), ShowJournal::latestFileName()});
        break;
    }

    RunningCopy running(dataFolder);
    Show show(messages, JoinFolder(dataFolder, RosterStore::fileName()));
    QuandrelWindow window(show);
    if (QuitOnSignal::requested())
        return 0;
    running.setWindow(&window);
    ShowMaximised(&window);
    return QApplication::exec();
}
