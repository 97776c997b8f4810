// The audience display on a computer with two screens (the offscreen
// platform given a laptop screen and a projector): it opens full screen on
// the screen that does not hold the main window, keeps a place left on the
// same screens, and falls back when its screen has gone.
#include "support/ShowFixture.h"
#include "audience/AudienceDisplay.h"
#include "audience/AudienceSwitch.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// These rectangles match the screens written to screens.json in main, with the projector placed to
// the right of the laptop at x 1280.
const QRect kLaptop(0, 0, 1280, 800);
const QRect kProjector(1280, 0, 1920, 1080);

// Screens are found by the names given in the offscreen config; nullptr comes back when no screen
// has that name.
QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Writes a stored place for the audience display under the same settings scope, organisation and
// application that init clears: the screen's name, its windowed rectangle, whether it was full
// screen, and how many screens there were then.
void remember(const QString& screen, QRect windowed, bool fullScreen, int screens)
{
    QSettings settings(QSettings::UserScope, QStringLiteral("quandrel"), QStringLiteral("quandrel"));
    settings.beginGroup(QStringLiteral("AudienceDisplay"));
    settings.setValue(QStringLiteral("screen"), screen);
    settings.setValue(QStringLiteral("windowed"), windowed);
    settings.setValue(QStringLiteral("fullScreen"), fullScreen);
    settings.setValue(QStringLiteral("screens"), screens);
}

} // namespace

class AudienceScreensTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void twoScreensAreThere();
    void opensFullScreenAwayFromTheMainWindow_data();
    void opensFullScreenAwayFromTheMainWindow();
    void keepsAPlaceLeftOnTheSameScreens();
    void fallsBackWhenTheScreensChanged_data();
    void fallsBackWhenTheScreensChanged();

private:
    AudienceDisplay* open();

    std::unique_ptr<ShowFixture> m_show;
};

void AudienceScreensTest::init()
{
    // Clearing the settings first means each test starts with no place stored by an earlier one.
    QSettings(QSettings::UserScope, QStringLiteral("quandrel"), QStringLiteral("quandrel")).clear();
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj"}));
}

void AudienceScreensTest::cleanup()
{
    // The display is closed before the fixture goes, so no audience window outlives its main
    // window.
    if (AudienceDisplay* display = m_show->window().audience().display())
        display->close();
    m_show.reset();
}

AudienceDisplay* AudienceScreensTest::open()
{
    // The display is opened through the main window's action, as a user would, and fetched back
    // from the switch; null comes back if none was made.
    m_show->ui().audiencedisplay->trigger();
    AudienceDisplay* display = m_show->window().audience().display();
    if (display)
        (void)QTest::qWaitForWindowExposed(display);
    return display;
}

void AudienceScreensTest::twoScreensAreThere()
{
    // Confirms the offscreen platform took up the config file and offers both named screens.
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QVERIFY(screenNamed(QStringLiteral("laptop")));
    QVERIFY(screenNamed(QStringLiteral("projector")));
}

void AudienceScreensTest::opensFullScreenAwayFromTheMainWindow_data()
{
    QTest::addColumn<QString>("mainScreen");
    QTest::addColumn<QString>("displayScreen");
    QTest::addColumn<QRect>("displayGeometry");
    QTest::newRow("main window on the laptop") << "laptop" << "projector" << kProjector;
    QTest::newRow("main window on the projector") << "projector" << "laptop" << kLaptop;
}

void AudienceScreensTest::opensFullScreenAwayFromTheMainWindow()
{
    QFETCH(QString, mainScreen);
    QFETCH(QString, displayScreen);
    QFETCH(QRect, displayGeometry);
    QuandrelWindow& window = m_show->window();
    window.setScreen(screenNamed(mainScreen));
    // The main window is put inside the chosen screen's available area, inset on every side, so it
    // lies on that screen alone.
    window.setGeometry(screenNamed(mainScreen)->availableGeometry().adjusted(20, 40, -20, -20));
    m_show->show();
    QCOMPARE(window.screen()->name(), mainScreen);

    AudienceDisplay* display = open();
    QVERIFY(display);
    QVERIFY(display->isFullScreenShown());
    QCOMPARE(display->screen()->name(), displayScreen);
    // The geometries are polled with QTRY because the window may take several event loop turns to
    // settle; the main window must stay active with the display open.
    QTRY_COMPARE(display->geometry(), displayGeometry);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
}

void AudienceScreensTest::keepsAPlaceLeftOnTheSameScreens()
{
    m_show->show();
    // This rectangle lies wholly on the projector, whose area runs from x 1280 to 3200.
    const QRect windowed(1400, 100, 960, 540);
    remember(QStringLiteral("projector"), windowed, false, 2);
    AudienceDisplay* display = open();
    QVERIFY(display);
    QVERIFY(!display->isFullScreenShown());
    QCOMPARE(display->screen()->name(), QStringLiteral("projector"));
    QTRY_COMPARE(display->geometry(), windowed);

    // Made full screen and closed: it comes back so.
    display->setFullScreenShown(true);
    display->close();
    QTRY_VERIFY(!m_show->window().audience().display());
    display = open();
    QVERIFY(display->isFullScreenShown());
    QTRY_COMPARE(display->geometry(), kProjector);
}

void AudienceScreensTest::fallsBackWhenTheScreensChanged_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("screens");
    // A projector of another evening, and a place left with the laptop alone.
    QTest::newRow("its screen has gone") << "beamer" << 2;
    QTest::newRow("left when there was one screen") << "laptop" << 1;
}

void AudienceScreensTest::fallsBackWhenTheScreensChanged()
{
    QFETCH(QString, screen);
    QFETCH(int, screens);
    m_show->show();
    remember(screen, QRect(100, 100, 640, 360), false, screens);
    AudienceDisplay* display = open();
    QVERIFY(display);
    // In both cases the stored place is not used: the display opens full screen on the projector.
    QVERIFY(display->isFullScreenShown());
    QCOMPARE(display->screen()->name(), QStringLiteral("projector"));
    QTRY_COMPARE(display->geometry(), kProjector);
}

int main(int argc, char** argv)
{
    QTemporaryDir folder;
    // Pointing XDG_CONFIG_HOME into the temporary folder keeps QSettings from touching the user's
    // real settings.
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toLocal8Bit());
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    QFile json(screens);
    // The screen list must exist before the platform is chosen, and the test exits with 1 if it
    // cannot be written.
    if (!json.open(QIODevice::WriteOnly)
        || json.write(R"({"screens": [
            {"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800},
            {"name": "projector", "x": 1280, "y": 0, "width": 1920, "height": 1080}]})")
            < 0)
        return 1;
    json.close();
    // QT_QPA_PLATFORM has to be set before QApplication is built, since the platform is loaded in
    // its constructor.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit());
    QApplication app(argc, argv);
    // The application name is set before any test runs.
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    AudienceScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_audience_screens.moc"
