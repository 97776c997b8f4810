// What the screenshot drivers share: the program started over a roster of
// invented names in a folder of its own, waiting for windows to be shown, and
// a window's picture as the X server shows it.
#pragma once

#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

class QWidget;

// The first `count` of eight invented first names.
QStringList ShotRoster(int count = 8);

// A temporary folder holding a working roster file with these names, and the
// program's settings, so that nothing of the user's is read or changed.
class ShotFolder {
public:
    explicit ShotFolder(const QStringList& roster);
    // False, after saying why, when the folder or its roster could not be made.
    bool ready() const { return m_ready; }
    QString rosterPath() const;

private:
    QTemporaryDir m_folder;
    bool m_ready = false;
};

// Runs the event loop for a while, so that timers fire and paints land.
void SettleFor(int milliseconds);

// True once the window is on screen (within ten seconds).
bool WaitForExposure(QWidget& window);

// The window with its frame as the X server shows it now, in the screen's own pixels.
QPixmap ScreenPicture(QWidget& window);

// Saves the picture packed as tightly as PNG goes (the pictures are kept in
// the repository); false, after saying why, when it cannot.
bool SavePicture(const QPixmap& picture, const QString& path);
