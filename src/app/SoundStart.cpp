// Starts the room's sound after the main window's first frame.
#include "app/SoundStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace {

// What the sound library gives: it starts the room's sound over the window.
using RoomSoundStarter = void (*)(QWidget*, QMenu*, QAction*, ShowFeed&, const ShowSnapshot&);
constexpr char kRoomSoundStarter[] = "QuandrelStartRoomSound";

// Where the library is looked for: beside the installed program, then in the
// build it was built in.
QStringList soundLibraryPlaces()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" QUANDREL_SOUND_FROM_PROGRAM)),
            QStringLiteral(QUANDREL_SOUND_BUILT)};
}

} // namespace

SoundStart::SoundStart(QWidget* mainWindow, QMenu* viewMenu, QAction* before, ShowFeed& feed,
                       std::function<ShowSnapshot()> snapshotNow)
    : QObject(mainWindow), m_mainWindow(mainWindow), m_viewMenu(viewMenu), m_before(before), m_feed(feed),
      m_snapshotNow(std::move(snapshotNow))
{
    mainWindow->installEventFilter(this);
}

bool SoundStart::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_mainWindow && event->type() == QEvent::Paint && !m_scheduled) {
        // The window's own paint event opens its first frame; the queued call
        // runs once the whole frame has been painted.
        m_scheduled = true;
        m_mainWindow->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &SoundStart::begin, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void SoundStart::begin()
{
    deleteLater();
    QString why = QStringLiteral("its library is missing");
    for (const QString& place : soundLibraryPlaces()) {
        if (!QFileInfo::exists(place))
            continue;
        QLibrary library(place);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto start = reinterpret_cast<RoomSoundStarter>(library.resolve(kRoomSoundStarter))) {
            start(m_mainWindow, m_viewMenu, m_before, m_feed, m_snapshotNow());
            return;
        }
        why = library.errorString();
    }
    qWarning("Sound: the cues are silent: %s", qPrintable(why));
}
