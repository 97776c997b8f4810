// The program's command line and its Debian package: --help and --version
// answer without a window or a roster, an unknown option is refused as Qt
// programs refuse it, and the package made by CPack from this build holds the
// program, its entries, manual page, copyright and changelog under /usr, with
// its libraries found from the program, and passes lintian without errors.
#include "support/RosterBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one child process; exitCode stays -1 when it timed out or did not exit normally.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program with the given environment and working folder, waiting up to timeoutMs (two
// minutes by default). On timeout it kills the child and returns an empty Run, so exitCode is -1
// and both outputs are empty. Both outputs are decoded in the local 8-bit encoding.
Run run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
        const QString& folder = QString(), int timeoutMs = 120000)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Waits once more so the killed child is reaped before QProcess is destroyed.
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class PackageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void commandLineAnswersWithoutAWindow_data();
    void commandLineAnswersWithoutAWindow();
    void debianPackageHoldsTheProgramAndPassesLintian();

private:
    QString m_binary;
    QString m_build;
};

void PackageTest::initTestCase()
{
    // Both variables must be set; QSKIP in initTestCase skips every test function in the class.
    m_binary = qEnvironmentVariable("QUANDREL_BINARY");
    m_build = qEnvironmentVariable("QUANDREL_BUILD_DIR");
    if (m_binary.isEmpty() || m_build.isEmpty())
        QSKIP("QUANDREL_BINARY and QUANDREL_BUILD_DIR name the build; CTest sets them");
}

void PackageTest::commandLineAnswersWithoutAWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");  // a pattern the standard output matches
    QTest::addColumn<QString>("err");  // a pattern the error output matches
    // Matches only an empty output.
    const QString none = QStringLiteral("^$");
    const QString version = QStringLiteral("^quandrel 1\\.0\\.0\\n$");
    // Used with DotMatchesEverythingOption, so ".*" runs across lines: the usage line first, then
    // --help and --version anywhere after it.
    const QString usage = QStringLiteral("^Usage: .*quandrel \\[options\\]\\n.*--help.*--version");
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << none;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << none;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << none;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << none;
    // Qt's own "-platform xcb" comes first; with no display the program must still answer
    // --version and exit 0.
    QTest::newRow("a Qt option before --version") << QStringList{"-platform", "xcb", "--version"} << 0 << version
                                                  << none;
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << none
                                    << QStringLiteral("^quandrel: Unknown option 'bogus'\\.\\n$");
    QTest::newRow("an argument that is no option") << QStringList{"Heats.txt"} << 1 << none
                                                   << QStringLiteral("Unexpected argument 'Heats\\.txt'");
}

void PackageTest::commandLineAnswersWithoutAWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // No display at all, and a home of its own: nothing may be opened or made.
    QTemporaryDir home;
    // Display and XDG variables are removed and HOME points at an empty temporary folder, so any
    // window, settings or data file would fail or land there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), home.path());

    // Twenty seconds; a hang gives exitCode -1.
    const Run answered = run(m_binary, arguments, environment, QString(), 20000);
    QCOMPARE(answered.exitCode, status);
    QVERIFY2(QRegularExpression(out, QRegularExpression::DotMatchesEverythingOption).match(answered.out).hasMatch(),
             qPrintable(answered.out));
    QVERIFY2(QRegularExpression(err, QRegularExpression::DotMatchesEverythingOption).match(answered.err).hasMatch(),
             qPrintable(answered.err));
    // Hidden entries are listed too: the home folder must still be empty afterwards.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void PackageTest::debianPackageHoldsTheProgramAndPassesLintian()
{
    const QString cpack = QStandardPaths::findExecutable(QStringLiteral("cpack"));
    const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
    // dpkg-shlibdeps is only looked for here; CPack needs it to fill in the library dependencies.
    if (cpack.isEmpty() || dpkgDeb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("dpkg-shlibdeps")).isEmpty())
        QSKIP("cpack, dpkg-deb and dpkg-shlibdeps (dpkg-dev) make and read the package");

    QTemporaryDir out;
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Runs cpack from the build folder with its CPackConfig.cmake, writing into the temporary
    // folder, and allows four minutes.
    const Run made = run(cpack, {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                 m_build + QStringLiteral("/CPackConfig.cmake"), QStringLiteral("-B"), out.path()},
                         environment, m_build, 240000);
    QVERIFY2(made.exitCode == 0, qPrintable(made.out + made.err));
    const QStringList packages = QDir(out.path()).entryList({QStringLiteral("*.deb")});
    // Exactly one package comes out.
    QCOMPARE(packages.size(), 1);
    // Name, version, then an architecture in lower-case letters and digits, such as amd64.
    QVERIFY2(QRegularExpression(QStringLiteral("^quandrel_1\\.0\\.0_[a-z0-9]+\\.deb$")).match(packages.first()).hasMatch(),
             qPrintable(packages.first()));
    const QString deb = out.filePath(packages.first());

    // The control: the version, and the libraries read from the program itself.
    const Run control = run(dpkgDeb, {QStringLiteral("--field"), deb}, environment);
    QCOMPARE(control.exitCode, 0);
    QVERIFY(control.out.contains(QStringLiteral("Package: quandrel\n")));
    QVERIFY(control.out.contains(QStringLiteral("Version: 1.0.0\n")));
    // Takes the text after "Depends: " up to the end of that line.
    const QString depends = control.out.section(QStringLiteral("Depends: "), 1).section(QLatin1Char('\n'), 0, 0);
    for (const char* library : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6"})
        QVERIFY2(depends.contains(QLatin1String(library)), qPrintable(depends));

    // What it puts in place, under /usr.
    const Run contents = run(dpkgDeb, {QStringLiteral("--contents"), deb}, environment);
    QCOMPARE(contents.exitCode, 0);
    QStringList files;
    // dpkg-deb --contents lists in the style of tar -tv: lines starting with d are directories,
    // and the last space-separated field is a path such as "./usr/bin/quandrel", whose leading dot
    // mid(1) drops.
    for (const QString& line : contents.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('d')))
            files.append(line.section(QLatin1Char(' '), -1).mid(1));
    for (const char* expected :
         {"/usr/bin/quandrel", "/usr/share/applications/quandrel.desktop",
          "/usr/share/metainfo/org.quandrel.Quandrel.metainfo.xml", "/usr/share/man/man1/quandrel.1.gz",
          "/usr/share/doc/quandrel/copyright", "/usr/share/doc/quandrel/changelog.gz",
          "/usr/share/icons/hicolor/256x256/apps/quandrel.png"})
        QVERIFY2(files.contains(QLatin1String(expected)), expected);
    // Every file, not only the expected ones, must sit under /usr/.
    for (const QString& file : files)
        QVERIFY2(file.startsWith(QStringLiteral("/usr/")), qPrintable(file));

    // No errors from lintian, where it is installed.
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    // Without lintian the test passes after a warning; the package checks above have already run.
    if (lintian.isEmpty()) {
        qWarning("lintian is not installed: the package was not checked by it");
        return;
    }
    const Run checked = run(lintian, {deb}, environment, QString(), 240000);
    // Exit status 0 and no line with an "E: " tag; warnings do not fail the test.
    QVERIFY2(checked.exitCode == 0 && !checked.out.contains(QStringLiteral("E: ")),
             qPrintable(checked.out + checked.err));
}

// No GUI application object is made; the program under test runs as a child process.
QTEST_GUILESS_MAIN(PackageTest)
#include "test_package.moc"
