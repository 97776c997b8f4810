// Installing under a prefix: the program, a valid desktop entry that starts the
// installed program, and the emblem in every icon size; uninstalling removes
// exactly those files and leaves the quiz master's roster and other programs' files.
#include "support/ProcessSignals.h"
#include "support/ShowFixture.h"
#include "pictures/RingsPicture.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Holds what one finished command gave back; exitCode stays -1 when the command timed out or did
// not exit normally, and output holds standard output and standard error run together.
struct CommandResult {
    int exitCode = -1;
    QString output;
};

// Runs the command and waits up to 120000 ms (two minutes); a timeout returns -1 with "did not
// finish", and a crash returns -1 with whatever it printed.
CommandResult runCommand(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {-1, QStringLiteral("did not finish")};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

// Lists every file below root, hidden and system ones included, at any depth, as paths relative to
// root and sorted so the list can be compared with installedFiles(); folders are not listed, so
// empty folders left behind do not count.
QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The files an install must leave: the fixed list plus one PNG for each emblem size, so size 48
// adds "share/icons/hicolor/48x48/apps/quandrel.png"; sorted like filesUnder().
QStringList installedFiles()
{
    QStringList files{QStringLiteral("bin/quandrel"),
                      QStringLiteral(QUANDREL_WEB_INSTALLED),
                      QStringLiteral(QUANDREL_SOUND_INSTALLED),
                      QStringLiteral("share/applications/quandrel.desktop"),
                      QStringLiteral("share/metainfo/org.quandrel.Quandrel.metainfo.xml"),
                      QStringLiteral("share/man/man1/quandrel.1.gz"),
                      QStringLiteral("share/doc/quandrel/copyright"),
                      QStringLiteral("share/doc/quandrel/changelog.gz"),
                      QStringLiteral("share/quandrel/starter-questions/general-knowledge.csv")};
    for (int size : RingsPictureSizes())
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/quandrel.png").arg(size);
    files.sort();
    return files;
}

// The [Desktop Entry] group's keys, values taken as written.
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> keys;
    const QString text = QString::fromUtf8(ReadBytes(path));
    // Every line with an '=' after its first character is taken, whatever group it is in; the key
    // ends at the first '=', so "Exec=a=b" gives the value "a=b", and a later duplicate key
    // replaces an earlier one.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The program of an Exec line: one quoted argument, its string and quoting escapes undone.
QString execProgram(const QString& exec)
{
    // An Exec line that is not one quoted argument is returned unchanged.
    if (!exec.startsWith(QLatin1Char('"')) || !exec.endsWith(QLatin1Char('"')))
        return exec;
    QString unescaped;
    const QString inner = exec.mid(1, exec.size() - 2);
    // First pass undoes the string escapes: a backslash is dropped and the next character is kept
    // as it stands, so a doubled backslash becomes one; a lone backslash at the end is kept.
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == QLatin1Char('\\') && i + 1 < inner.size())
            ++i;
        unescaped += inner.at(i);
    }
    // Second pass undoes the quoting escapes inside the quoted argument; e.g. the prefix's quote
    // written as \\" reads \" after the first pass and " after this one.
    QString program;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        if (unescaped.at(i) == QLatin1Char('\\') && i + 1 < unescaped.size())
            ++i;
        program += unescaped.at(i);
    }
    // A literal percent sign is written doubled in Exec, so "100%%" reads back as the prefix's
    // "100%".
    return program.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsProgramEntryAndIcons_data();
    void installsProgramEntryAndIcons();
    void uninstallKeepsRosterAndOtherPrograms();

private:
    // Runs "cmake --install" on the build into prefix; DESTDIR is set only when destdir is
    // non-empty, and then the files land under destdir followed by prefix.
    CommandResult install(const QString& prefix, const QString& destdir = {});

    // Both are read in initTestCase(); when either is empty the whole test case is skipped.
    QString m_build;
    QString m_source;
};

void InstallTest::initTestCase()
{
    m_build = qEnvironmentVariable("QUANDREL_BUILD_DIR");
    m_source = qEnvironmentVariable("QUANDREL_SOURCE_DIR");
    if (m_build.isEmpty() || m_source.isEmpty())
        QSKIP("QUANDREL_BUILD_DIR and QUANDREL_SOURCE_DIR name the build to install; CTest sets them");
}

CommandResult InstallTest::install(const QString& prefix, const QString& destdir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!destdir.isEmpty())
        environment.insert(QStringLiteral("DESTDIR"), destdir);
    return runCommand(QStringLiteral("cmake"),
                      {QStringLiteral("--install"), m_build, QStringLiteral("--prefix"), prefix},
                      environment);
}

void InstallTest::installsProgramEntryAndIcons_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("staged");
    // The relative prefix is made absolute inside a scratch folder; the second row puts blanks,
    // quotes, $ and % into every installed path, and the staged row installs /usr under a DESTDIR.
    QTest::newRow("user prefix") << QStringLiteral(".local") << false;
    QTest::newRow("prefix with blanks, quotes, $ and %")
        << QStringLiteral("my \"quiz\" $HOME 100%") << false;
    QTest::newRow("staged for a package under /usr") << QStringLiteral("/usr") << true;
}

void InstallTest::installsProgramEntryAndIcons()
{
    QFETCH(QString, prefix);
    QFETCH(bool, staged);
    QTemporaryDir scratch;
    const QString stage = staged ? scratch.filePath(QStringLiteral("stage")) : QString();
    if (!staged)
        prefix = scratch.filePath(prefix);
    // Where the files physically land: for the staged row "<scratch>/stage" + "/usr"; unstaged,
    // stage is empty and root is the prefix itself.
    const QString root = stage + prefix;

    const CommandResult installed = install(prefix, stage);
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));
    // An exact comparison, so an extra file fails the test as surely as a missing one.
    QCOMPARE(filesUnder(root), installedFiles());

    // The entry names the installed program where it runs, never the staging folder.
    const QString entryPath = root + QStringLiteral("/share/applications/quandrel.desktop");
    const QMap<QString, QString> entry = desktopEntry(entryPath);
    QCOMPARE(entry.value(QStringLiteral("Name")), QStringLiteral("The Quandrel"));
    QVERIFY(entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Game")));
    QCOMPARE(entry.value(QStringLiteral("Icon")), QStringLiteral("quandrel"));
    // Built from prefix, not root: in the staged row the entry must name /usr/bin/quandrel, where
    // the package will put it.
    const QString program = prefix + QStringLiteral("/bin/quandrel");
    QCOMPARE(execProgram(entry.value(QStringLiteral("Exec"))), program);
    // TryExec is not quoted, so only doubled backslashes need undoing before the comparison.
    QCOMPARE(entry.value(QStringLiteral("TryExec")).replace(QStringLiteral("\\\\"), QStringLiteral("\\")),
             program);
    QVERIFY(QFileInfo(root + QStringLiteral("/bin/quandrel")).isExecutable());

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        const CommandResult validated = runCommand(validator, {entryPath});
        // Passes only with exit code 0 and no output at all, so a warning from the validator fails
        // the test too.
        QVERIFY2(validated.exitCode == 0 && validated.output.trimmed().isEmpty(),
                 qPrintable(validated.output));
    } else {
        qWarning("desktop-file-validate is not installed: the entry was not validated");
    }

    // The software centre's entry is valid, checked without the network.
    const QString appstream = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (!appstream.isEmpty()) {
        const CommandResult validated = runCommand(
            appstream, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                        root + QStringLiteral("/share/metainfo/org.quandrel.Quandrel.metainfo.xml")});
        QVERIFY2(validated.exitCode == 0, qPrintable(validated.output));
    } else {
        qWarning("appstreamcli is not installed: the software centre's entry was not validated");
    }

    // Every icon is the program's own emblem at its size.
    for (int size : RingsPictureSizes()) {
        const QImage icon(root + QStringLiteral("/share/icons/hicolor/%1x%1/apps/quandrel.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QCOMPARE(icon.convertToFormat(QImage::Format_ARGB32),
                 RingsPicture(size).convertToFormat(QImage::Format_ARGB32));
    }
}

void InstallTest::uninstallKeepsRosterAndOtherPrograms()
{
    QTemporaryDir scratch;
    const QString prefix = scratch.filePath(QStringLiteral(".local"));
    // Files of the quiz master's roster and of other programs, written before installing;
    // uninstalling must leave every one of them.
    const QStringList others{QStringLiteral("share/quandrel/quandrel.txt"),
                             QStringLiteral("share/applications/other.desktop"),
                             QStringLiteral("share/icons/hicolor/48x48/apps/other.png"),
                             QStringLiteral("bin/quandrel-notes")};
    for (const QString& other : others)
        WriteBytes(prefix + QLatin1Char('/') + other, CrLfLines({"Dee"}));

    const CommandResult installed = install(prefix);
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));

    // The installed program starts from its prefix and stops cleanly.
    QProcess started;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start with no display; XDG_DATA_HOME points its data
    // at the prefix's share folder.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), prefix + QStringLiteral("/share"));
    started.setProcessEnvironment(environment);
    started.start(prefix + QStringLiteral("/bin/quandrel"), {});
    QVERIFY(started.waitForStarted(5000));
    // Polls for up to 10 s until CatchesTerminate holds for the started process id, and only then
    // sends SIGTERM, so the program's own stop is what gives exit code 0.
    QTRY_VERIFY_WITH_TIMEOUT(CatchesTerminate(started.processId()), 10000);
    QCOMPARE(started.state(), QProcess::Running);
    ::kill(pid_t(started.processId()), SIGTERM);
    QVERIFY(started.waitForFinished(10000));
    QCOMPARE(started.exitCode(), 0);

    // Uninstalls by running the source tree's Uninstall.cmake in script mode with PREFIX set to
    // the same prefix.
    const CommandResult removed = runCommand(
        QStringLiteral("cmake"), {QStringLiteral("-DPREFIX=") + prefix, QStringLiteral("-P"),
                                  m_source + QStringLiteral("/data/Uninstall.cmake")});
    QVERIFY2(removed.exitCode == 0, qPrintable(removed.output));
    QStringList kept = others;
    kept.sort();
    // The exact list proves every installed file was removed and nothing else was touched.
    QCOMPARE(filesUnder(prefix), kept);
    QCOMPARE(ReadBytes(prefix + QStringLiteral("/share/quandrel/quandrel.txt")), CrLfLines({"Dee"}));
}

QTEST_MAIN(InstallTest)
#include "test_install.moc"
