// The working roster file.
#include "state/RosterStore.h"

#include "files/FieldReader.h"
#include "files/FileProbe.h"
#include "files/FolderPath.h"
#include "files/LineWriter.h"
#include "files/RosterSize.h"
#include "screen/MessageSeam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <QCoreApplication>

RosterStore::RosterStore(const QString& path, MessageSeam& messages)
    : m_path(path), m_messages(messages)
{
}

QString RosterStore::defaultPath()
{
    return JoinFolder(DataFolder(), fileName());
}

bool RosterStore::missing() const
{
    return KindOf(m_path) == FileKind::Missing;
}

bool RosterStore::prepareFolder(Asker asker)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    // errno is cleared so that a mkpath failure that sets no error can be told apart below.
    errno = 0;
    if (QDir().mkpath(folder)) {
        // Writable means writable for this user on this file system now (a
        // read-only mount refuses even the superuser).
        if (::access(QFile::encodeName(folder).constData(), W_OK) == 0) {
            succeed();
            return true;
        }
        // errno is taken straight after access, before building the message can change it.
        const int cause = errno;
        fail(asker, QCoreApplication::translate("RosterStore", "The folder for the player list cannot be written:\n%1").arg(folder),
             QString::fromLocal8Bit(std::strerror(cause)));
        return false;
    }
    // A cause of 0 means mkpath failed without a system error, which is taken as something other
    // than a folder standing at the path.
    const int cause = errno;
    fail(asker, QCoreApplication::translate("RosterStore", "The folder for the player list could not be created:\n%1").arg(folder),
         cause != 0 ? QString::fromLocal8Bit(std::strerror(cause))
                    : QCoreApplication::translate("RosterStore", "Something else stands in its place."));
    return false;
}

bool RosterStore::save(const QStringList& names, Asker asker)
{
    // An existing file must read as a roster before it is overwritten; a missing one is simply
    // created.
    if (!missing()) {
        QString unread;
        // Only whether the read succeeds matters here; the names it returns are discarded.
        if (!ReadFirstFields(m_path, kMaxPlayers, &unread)) {
            fail(asker,
                 QCoreApplication::translate("RosterStore", "The player list file\n%1\ncould not be read, so it is not written over: "
                                "whatever it holds would be lost unseen. Nothing was changed.")
                     .arg(m_path),
                 unread);
            return false;
        }
    }
    // WriteAllLines reports success as an empty string and failure as the reason.
    const QString error = WriteAllLines(m_path, names);
    if (!error.isEmpty()) {
        fail(asker, QCoreApplication::translate("RosterStore", "The player list could not be saved to\n%1").arg(m_path), error);
        return false;
    }
    succeed();
    // A successful write means the file holds what the screen shows again.
    m_screenUnsaved = false;
    return true;
}

std::optional<QStringList> RosterStore::read(Asker asker)
{
    QString error;
    std::optional<QStringList> names = ReadFirstFields(m_path, kMaxPlayers, &error);
    if (!names) {
        fail(asker, QCoreApplication::translate("RosterStore", "The player list could not be read from\n%1").arg(m_path),
             error + QCoreApplication::translate("RosterStore", "\n\nThe file is left as it is, and nothing is saved over it until it "
                                   "can be read as a player list."));
        return std::nullopt;
    }
    // Success re-arms the once-only telling of failures that the program asked for.
    succeed();
    return names;
}

void RosterStore::fail(Asker asker, const QString& what, const QString& reason)
{
    // A program failure is told only if none has been told since the last success; a quiz master's
    // failure is always told and also counts as told. A failed read at start-up is shown, a second
    // failed read on the next activation stays silent, and a failing save by the quiz master is
    // shown.
    if (asker == Asker::Program && m_failureTold)
        return;
    m_failureTold = true;
    m_messages.ShowMessage(what + QStringLiteral("\n\n") + reason, QCoreApplication::translate("Messages", "Error"),
                           MessageIcon::Error);
}
