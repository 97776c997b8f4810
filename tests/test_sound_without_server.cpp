// A show with no sound server at all: the round runs as ever, the cues asked
// for are silent, the log says so in one line and no box opens.
#include "round/RoundClock.h"
#include "sound/RoomSound.h"
#include "support/ShowFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList g_soundLines;

void keepSoundLine(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.startsWith(QStringLiteral("Sound:")))
        g_soundLines.append(text);
    else
        qt_message_output(type, context, text);
}

} // namespace

class SoundWithoutServerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void roundRunsSilently();

private:
    QTemporaryDir m_folder;
};

void SoundWithoutServerTest::initTestCase()
{
    // No server where the sound would look, and none started in its place.
    const QString folder = m_folder.path();
    QFile conf(folder + QStringLiteral("/client.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = no\n");
    conf.close();
    qputenv("PULSE_CLIENTCONFIG", conf.fileName().toLocal8Bit());
    qputenv("PULSE_SERVER", (QStringLiteral("unix:") + folder + QStringLiteral("/none")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    qInstallMessageHandler(keepSoundLine);
}

void SoundWithoutServerTest::roundRunsSilently()
{
    ShowFixture show(CrLfLines({"Dee", "Raj", "Lou"}));
    show.show();
    RoomSound* sound = nullptr;
    QTRY_VERIFY(sound = show.window().findChild<RoomSound*>());
    QSignalSpy cued(sound, &RoomSound::cued);

    MainControls& ui = show.ui();
    ui.txttime->setText(QStringLiteral("3"));
    ui.cmdStart->click();
    ui.right->click();
    ui.wrong->click();
    ui.cmdbank->click();
    // The real clock runs the round to its end.
    QTRY_COMPARE_WITH_TIMEOUT(show.window().progress().phase, ShowPhase::RoundEnded, 6000);
    QTest::qWait(1200);

    QCOMPARE(show.state().rightScore[1], 1.0f);
    QVERIFY(show.messages().messageTexts().contains(QStringLiteral("Statistically,  Raj  is the Quandrel")));
    // start, the three judgements, ticks at 2 and 1, the clock's 0 and the verdict.
    QCOMPARE(cued.size(), 8);
    QVERIFY(sound->device().isEmpty());
    QCOMPARE(g_soundLines.size(), 1);
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<QMessageBox*>(window));
}

QTEST_MAIN(SoundWithoutServerTest)
#include "test_sound_without_server.moc"
