// What the screenshot drivers share.
#include "ShotSupport.h"

#include "files/LineWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdio>

QStringList ShotRoster(int count)
{
    static const QStringList names = {QStringLiteral("Ansel"),   QStringLiteral("Briony"),
                                      QStringLiteral("Cormac"),  QStringLiteral("Delphine"),
                                      QStringLiteral("Evander"), QStringLiteral("Fenella"),
                                      QStringLiteral("Gideon"),  QStringLiteral("Hester")};
    return names.mid(0, count);
}

ShotFolder::ShotFolder(const QStringList& roster)
{
    // Pointing XDG_CONFIG_HOME into the temporary folder makes the settings the program later
    // reads and writes go under its config subfolder rather than the user's.
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral("config")).toLocal8Bit());
    // Ready only when the folder exists and WriteAllLines returns an empty result.
    m_ready = m_folder.isValid() && WriteAllLines(rosterPath(), roster).isEmpty();
    if (!m_ready)
        std::fprintf(stderr, "cannot write a roster in a temporary folder\n");
}

QString ShotFolder::rosterPath() const
{
    return m_folder.filePath(QStringLiteral("quandrel.txt"));
}

void SettleFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    // Each pass spends at most the time still left, so the wait ends near the deadline.
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(deadline.remainingTime()));
}

bool WaitForExposure(QWidget& window)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // windowHandle is null until the native window exists, hence the test before isExposed.
        if (window.windowHandle() && window.windowHandle()->isExposed())
            return true;
    }
    return false;
}

QPixmap ScreenPicture(QWidget& window)
{
    QScreen* screen = window.screen();
    // Grabbing the whole screen rather than the widget keeps the frame as the X server draws it.
    const QPixmap whole = screen->grabWindow(0);
    const qreal ratio = whole.devicePixelRatio();
    const QRect frame = window.frameGeometry().translated(-screen->geometry().topLeft());
    // Frame coordinates are made relative to the screen's origin, then scaled to device pixels: at
    // ratio 2, a frame at (10,20) of 100x50 becomes (20,40) of 200x100.
    const QRect physical(frame.topLeft() * ratio,
                         QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
    // Clipping to the grabbed image trims any part of the window that lies off screen.
    QPixmap picture = whole.copy(physical.intersected(QRect(QPoint(0, 0), whole.size())));
    picture.setDevicePixelRatio(1);
    return picture;
}

bool SavePicture(const QPixmap& picture, const QString& path)
{
    // Quality 0 asks for the strongest PNG compression; a null picture fails without saving.
    if (!picture.isNull() && picture.save(path, "PNG", 0))
        return true;
    std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
    return false;
}
