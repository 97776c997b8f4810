// A small memory file system mounted for one test.
#include "support/ScratchMount.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

ScratchMount::ScratchMount(int kilobytes)
{
    const QByteArray target = QFile::encodeName(m_dir.path());
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    // Mounting over the temporary folder's path hides what it held. Mounting needs privilege, and
    // on refusal the system's reason is kept.
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) == 0)
        m_mounted = true;
    else
        m_refusal = QString::fromLocal8Bit(std::strerror(errno));
}

ScratchMount::~ScratchMount()
{
    // MNT_DETACH lets the unmount go through even while files on the mount are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool ScratchMount::makeReadOnly()
{
    const QByteArray target = QFile::encodeName(m_dir.path());
    // A remount as read-only keeps the files already written; without a mount this gives false.
    return m_mounted
        && ::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
