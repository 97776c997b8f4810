// Roster files as bytes, for tests.
#include "support/RosterBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

QByteArray CrLfLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QStringList TwentyNames()
{
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        names.append(QStringLiteral("Player%1").arg(i));
    return names;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    // mkpath makes every missing folder up to the file's own.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On a failed check the test is marked failed and only this function returns; the caller goes
    // on unless it checks.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}
