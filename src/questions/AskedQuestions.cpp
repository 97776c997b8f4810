// The set in use and the questions asked, kept in the data folder.
#include "questions/AskedQuestions.h"

#include "files/FolderPath.h"
#include "files/WholeFile.h"

#include <QDir>
#include <QFile>

namespace {

// A place file holds one decimal count and a newline, so reading stops after 64 bytes whatever the
// file's length.
constexpr qint64 kMostAskedBytes = 64;
// The set copied in was read whole before; it is read again up to the same bound.
constexpr qint64 kMostKeptSetBytes = 50 * 1024 * 1024;

// A missing or unopenable file gives empty bytes, which each caller reads as nothing kept; a
// longer file is cut at `most` bytes.
QByteArray readAtMost(const QString& path, qint64 most)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(most);
}

} // namespace

AskedQuestions::AskedQuestions(const QString& dataFolder)
    : m_folder(JoinFolder(dataFolder, QStringLiteral("question-memory")))
{
}

// The name is filled from its own file even when no set is kept, and is trimmed of the newline
// that keepSetInUse writes after it.
QByteArray AskedQuestions::setInUse(QString* name) const
{
    if (name)
        *name = QString::fromUtf8(readAtMost(JoinFolder(m_folder, QStringLiteral("in-use.name")), 4096)).trimmed();
    return readAtMost(JoinFolder(m_folder, QStringLiteral("in-use.set")), kMostKeptSetBytes);
}

// The set is written before its name and the first error stops the rest, so a failed set write
// leaves the earlier name in place.
QString AskedQuestions::keepSetInUse(const QByteArray& bytes, const QString& name) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_folder));
    const QString error = WriteWholeFile(JoinFolder(m_folder, QStringLiteral("in-use.set")), bytes);
    if (!error.isEmpty())
        return error;
    return WriteWholeFile(JoinFolder(m_folder, QStringLiteral("in-use.name")), name.toUtf8() + '\n');
}

int AskedQuestions::place(const QString& setKey) const
{
    bool ok = false;
    // Missing, non-numeric, zero or negative contents all give 0: "12\n" trims to "12" and gives
    // 12, while "-3" gives 0.
    const int kept = readAtMost(placeFile(setKey), kMostAskedBytes).trimmed().toInt(&ok);
    return ok && kept > 0 ? kept : 0;
}

QString AskedQuestions::keepPlace(const QString& setKey, int place) const
{
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(m_folder));
    return WriteWholeFile(placeFile(setKey), QByteArray::number(place) + '\n');
}

// The set key goes into the file name as given, between "asked-" and ".txt".
QString AskedQuestions::placeFile(const QString& setKey) const
{
    return JoinFolder(m_folder, QStringLiteral("asked-") + setKey + QStringLiteral(".txt"));
}
