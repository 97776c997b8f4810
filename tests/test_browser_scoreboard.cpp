// The browser scoreboard in a real browser: served on the loopback address by
// the Browser Scoreboard window, its two pages opened in headless Chromium
// (driven through chromedriver by tests/tools/scoreboard-browser.py), a
// scripted round played on the real window with each page checked after every
// step against what the main window shows (the overlay a lower third that
// shows no figures between rounds); the pages fitting screens from a phone to
// a 4K television; the overlay's bar opaque over a keying colour, within safe
// margins and the player's name whole on a phone; a page reconnecting by itself when serving stops
// and starts again; neither a page of another origin nor a link without its
// key reading anything; and New Links stopping the pages of the old ones.
#include "card/QuestionCardSwitch.h"
#include "card/QuestionCardWindow.h"
#include "feed/AudienceText.h"
#include "support/FreePorts.h"
#include "support/ScriptedRound.h"
#include "support/ShowFixture.h"
#include "web/ScoreboardServer.h"
#include "scoreboard/BrowserScoreboard.h"
#include "scoreboard/ScoreboardWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The browser driver: one command a line in, one answer a line out.
class Browser {
public:
    bool start()
    {
        const QString source = qEnvironmentVariable("QUANDREL_SOURCE_DIR");
        // Debian's Python, beside which python3-selenium is installed.
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments({source + QStringLiteral("/tests/tools/scoreboard-browser.py")});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        return m_process.waitForStarted(10000);
    }

    QJsonObject ask(const QJsonObject& command, int timeoutMs = 30000)
    {
        m_process.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        // The program's server answers the pages meanwhile: the event loop runs.
        if (!QTest::qWaitFor([this] { return m_process.canReadLine() || m_process.state() != QProcess::Running; },
                             timeoutMs))
            return {{QStringLiteral("ok"), false}, {QStringLiteral("why"), QStringLiteral("no answer")}};
        const QByteArray line = m_process.readLine();
        if (line.isEmpty())
            return {{QStringLiteral("ok"), false}, {QStringLiteral("why"), QStringLiteral("the driver ended")}};
        return QJsonDocument::fromJson(line).object();
    }

    void stop()
    {
        if (m_process.state() == QProcess::Running) {
            ask({{QStringLiteral("op"), QStringLiteral("close")}});
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
        }
    }

private:
    QProcess m_process;
};

// A command to wait until the pages named show what is given.
QJsonObject expecting(const QJsonObject& pages, int timeoutMs = 8000)
{
    QJsonObject command{{"op", "expect"}, {"pages", pages}};
    command.insert("timeout", timeoutMs);
    return command;
}

QString why(const QJsonObject& answer)
{
    return QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

} // namespace

class BrowserScoreboardTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesFollowAScriptedRound_data();
    void pagesFollowAScriptedRound();
    void pagesFitEveryScreen();
    void pagesReconnectByThemselves();
    void overlayGround_data();
    void overlayGround();
    void overlayIsALowerThird_data();
    void overlayIsALowerThird();
    void roomOptionShowsTheQuestionNeverTheAnswer();
    void otherOriginsAndBareLinksReadNothing();
    void newLinksStopTheOldPages();

private:
    ScoreboardWindow* window() { return m_show->window().scoreboard().window(); }

    std::unique_ptr<ShowFixture> m_show;
    Browser m_browser;
    QString m_scoreboardLink;
    QString m_overlayLink;
};

void BrowserScoreboardTest::initTestCase()
{
    m_show = std::make_unique<ShowFixture>(CrLfLines({"Dee", "Raj", "Lou"}));
    m_show->show();
    // Serving is turned on through the window, on ports free on this machine.
    m_show->ui().browserscoreboard->trigger();
    QVERIFY(window());
    QVERIFY(!window()->serveBox()->isChecked());
    const quint16 port = FreePortPair();
    QVERIFY(port);
    window()->portBox()->setValue(port);
    window()->serveBox()->click();
    QVERIFY2(m_show->window().scoreboard().server().serving(), qPrintable(window()->status()->text()));
    m_scoreboardLink = window()->scoreboardLink()->text();
    m_overlayLink = window()->overlayLink()->text();
    QVERIFY(m_scoreboardLink.startsWith(QStringLiteral("http://127.0.0.1:%1/?key=").arg(port)));
    QVERIFY(m_overlayLink.startsWith(QStringLiteral("http://127.0.0.1:%1/overlay?key=").arg(port)));

    QVERIFY(m_browser.start());
    const QJsonObject opened = m_browser.ask(
        {{"op", "open"}, {"pages", QJsonObject{{"scoreboard", m_scoreboardLink}, {"overlay", m_overlayLink}}}}, 60000);
    QVERIFY2(opened.value("ok").toBool(), qPrintable(why(opened)));
}

void BrowserScoreboardTest::cleanupTestCase()
{
    m_browser.stop();
    m_show.reset();
}

void BrowserScoreboardTest::pagesFollowAScriptedRound_data()
{
    // Each row is one step of a round, played on from the row before: what the
    // scoreboard and the overlay show after it. Parts a stage does not show
    // read "".
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("chain");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("level");
    // Over a round the scoreboard is headed by its number.
    QString play = QStringLiteral("Round 1");
    const QString plain = ChainLit("");
    QTest::newRow("between rounds") << "none" << "lobby" << "" << "£0" << "£0" << "0:00" << "" << "" << "£0";
    QTest::newRow("start") << "start" << "round" << plain << "£0" << "£0" << "3:00" << "Dee" << play << "£0";
    QTest::newRow("correct") << "correct" << "round" << ChainLit("£20") << "£0" << "£0" << "3:00" << "Raj" << play
                             << "£20";
    QTest::newRow("correct again") << "correct" << "round" << ChainLit("£50") << "£0" << "£0" << "3:00" << "Lou"
                                   << play << "£50";
    QTest::newRow("bank") << "bank" << "round" << plain << "£50" << "£50" << "3:00" << "Lou" << play << "£0";
    QTest::newRow("17 seconds") << "17 ticks" << "round" << plain << "£50" << "£50" << "2:43" << "Lou" << play
                                << "£0";
    QTest::newRow("clock paused") << "pause" << "round" << plain << "£50" << "£50" << "2:43" << "Lou" << play
                                  << "£0";
    QTest::newRow("clock going again") << "pause" << "round" << plain << "£50" << "£50" << "2:43" << "Lou" << play
                                       << "£0";
    QTest::newRow("correct, then wrong") << "correct wrong" << "round" << plain << "£50" << "£50" << "2:43" << "Raj"
                                         << play << "£0";
    QTest::newRow("nine correct bank the top") << "9 correct" << "round" << plain << "£1,050" << "£1,050" << "2:43"
                                               << "Raj" << play << "£0";
    QTest::newRow("last ten seconds") << "to 0:09" << "round" << plain << "£1,050" << "£1,050" << "0:09" << "Raj"
                                      << play << "£0";
    QTest::newRow("stop") << "stop" << "verdict" << "" << "£1,050" << "£1,050" << "0:00" << ""
                          << "Statistically, Dee is the Quandrel" << "£0";
    // Once the farewell's box is closed, the players still in the game.
    QTest::newRow("voted off") << "remove Dee" << "lobby" << "" << "£1,050" << "£1,050" << "0:00" << "" << ""
                               << "£0";
    play = QStringLiteral("Round 2");
    QTest::newRow("next round, the strongest link first") << "start" << "round" << plain << "£0" << "£1,050"
                                                          << "3:00" << "Lou" << play << "£0";
    QTest::newRow("two correct and a bank") << "correct correct bank" << "round" << plain << "£50" << "£1,100"
                                            << "3:00" << "Lou" << play << "£0";
}

void BrowserScoreboardTest::pagesFollowAScriptedRound()
{
    QFETCH(QString, step);
    QFETCH(QString, stage);
    QFETCH(QString, chain);
    QFETCH(QString, bank);
    QFETCH(QString, total);
    QFETCH(QString, clock);
    QFETCH(QString, player);
    QFETCH(QString, message);
    QFETCH(QString, level);
    MainControls& ui = m_show->ui();
    QVERIFY2(PlayRoundStep(*m_show, step), qPrintable(step));

    // What the main window shows agrees, where it shows the same.
    const bool running = m_show->window().progress().phase == ShowPhase::Running;
    if (running) {
        QCOMPARE(player, ui.Text1->text());
        QCOMPARE(clock, ClockText(ui.txttime->text().toInt()));
    }
    const bool paused = m_show->window().progress().clockPaused;
    QCOMPARE(paused, QTest::currentDataTag() == QLatin1String("clock paused"));
    const bool warning = clock == QLatin1String("0:09");
    const bool moneyShown = stage == QLatin1String("round") || stage == QLatin1String("verdict");

    QJsonObject scoreboard{{"stage", stage},
                           {"chain", chain},
                           {"bank", moneyShown ? bank : QString()},
                           {"total", moneyShown ? total : QString()},
                           {"clock", running ? clock : QString()},
                           {"warning", warning},
                           {"paused", paused ? QStringLiteral("paused") : QString()},
                           {"player", player},
                           {"message", message},
                           {"players", stage == QLatin1String("lobby") ? m_show->names().join(u',') : QString()},
                           {"reconnecting", QString()},
                           {"live", QStringLiteral("message,player")}};
    if (stage == QLatin1String("verdict")) {
        scoreboard.insert("lowest", QStringLiteral("Dee"));
        // Lou, with the first bank, stands highest.
        scoreboard.insert("strongest", QStringLiteral("Lou"));
    }
    // The overlay's figures belong to the round; between rounds its bar shows
    // the verdict alone, and nothing in the lobby.
    const QJsonObject overlay{{"clock", running ? clock : QString()},
                              {"warning", warning},
                              {"paused", paused ? QStringLiteral("paused") : QString()},
                              {"bank", running ? bank : QString()},
                              {"player", player},
                              {"level", running ? level : QString()},
                              {"message", running ? QString() : message},
                              {"bar", stage != QLatin1String("lobby")},
                              {"reconnecting", QString()},
                              {"live", QStringLiteral("message,player")}};
    const QJsonObject shown = m_browser.ask(expecting({{"scoreboard", scoreboard}, {"overlay", overlay}}));
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
}

void BrowserScoreboardTest::pagesFitEveryScreen()
{
    const QString folder = qEnvironmentVariable("QUANDREL_SCOREBOARD_SCREENSHOTS");
    // A phone held upright and lying flat, a laptop, a full HD and a 4K television.
    const QJsonArray sizes{QJsonArray{390, 844}, QJsonArray{844, 390}, QJsonArray{1280, 720},
                           QJsonArray{1920, 1080}, QJsonArray{3840, 2160}};
    // A round running (left by the rows above), then the verdict.
    for (const char* moment : {"round", "verdict"}) {
        if (QLatin1String(moment) == QLatin1String("verdict")) {
            Press(m_show->ui().cmdstop);
            const QJsonObject verdict{{"stage", "verdict"}};
            const QJsonObject shown = m_browser.ask(expecting({{"scoreboard", verdict}}));
            QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
        }
        for (const char* page : {"scoreboard", "overlay"}) {
            QJsonObject command{{"op", "fits"}, {"page", page}, {"sizes", sizes}};
            if (!folder.isEmpty())
                command.insert("screenshots", folder + u'/' + QLatin1String(page) + u'-' + QLatin1String(moment));
            const QJsonObject fitted = m_browser.ask(command, 60000);
            QVERIFY2(fitted.value("ok").toBool(), qPrintable(QLatin1String(moment) + u' ' + why(fitted)));
        }
    }
    // The next round for the tests that follow.
    Press(m_show->ui().cmdStart);
    m_show->ui().Timer1->stop();
}

void BrowserScoreboardTest::pagesReconnectByThemselves()
{
    // Serving stops, as when the program ends: both pages show the mark.
    window()->serveBox()->click();
    QVERIFY(!m_show->window().scoreboard().server().serving());
    const QJsonObject markShown{{"reconnecting", "reconnecting"}};
    QJsonObject shown = m_browser.ask(expecting({{"scoreboard", markShown}, {"overlay", markShown}}));
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));

    // The show goes on meanwhile; serving starts again with the same links.
    Press(m_show->ui().right);
    const QString asked = m_show->ui().Text1->text();
    window()->serveBox()->click();
    QVERIFY(m_show->window().scoreboard().server().serving());
    QCOMPARE(window()->scoreboardLink()->text(), m_scoreboardLink);
    const QJsonObject scoreboardBack{{"reconnecting", ""}, {"player", asked}, {"chain", ChainLit("£20")}};
    const QJsonObject overlayBack{{"reconnecting", ""}, {"player", asked}, {"level", "£20"}};
    shown = m_browser.ask(expecting({{"scoreboard", scoreboardBack}, {"overlay", overlayBack}}, 15000));
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));

    // And it follows what comes next.
    Press(m_show->ui().right);
    const QJsonObject next{{"player", m_show->ui().Text1->text()}, {"chain", ChainLit("£50")}};
    shown = m_browser.ask(expecting({{"scoreboard", next}}));
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
}

void BrowserScoreboardTest::overlayGround_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("ground");
    const QString transparent = QStringLiteral("rgba(0, 0, 0, 0)");
    QTest::newRow("none: transparent") << "" << transparent;
    QTest::newRow("hex digits") << "&background=00ff00" << "rgb(0, 255, 0)";
    QTest::newRow("hex with #") << "&background=%23000080" << "rgb(0, 0, 128)";
    QTest::newRow("short hex") << "&background=f0f" << "rgb(255, 0, 255)";
    QTest::newRow("a colour's name") << "&background=black" << "rgb(0, 0, 0)";
    QTest::newRow("not a colour") << "&background=nocolour" << transparent;
    QTest::newRow("more than a colour") << "&background=red;color:blue" << transparent;
    QTest::newRow("a picture") << "&background=url(http://127.0.0.1:9/x.png)" << transparent;
}

void BrowserScoreboardTest::overlayGround()
{
    QFETCH(QString, background);
    QFETCH(QString, ground);
    const QJsonObject shown = m_browser.ask({{"op", "ground"}, {"link", m_overlayLink + background}});
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
    QCOMPARE(shown.value("ground").toString(), ground);
}

void BrowserScoreboardTest::overlayIsALowerThird_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("phone, keyed") << "&background=00ff00" << 390 << 844;
    QTest::newRow("phone lying flat") << "" << 844 << 390;
    QTest::newRow("720p, keyed") << "&background=black" << 1280 << 720;
    QTest::newRow("4K") << "" << 3840 << 2160;
}

void BrowserScoreboardTest::overlayIsALowerThird()
{
    QFETCH(QString, background);
    QFETCH(int, width);
    QFETCH(int, height);
    // A round runs (left by the tests above); the page is given a long name for its player.
    const QJsonObject shown = m_browser.ask({{"op", "lowerThird"},
                                             {"link", m_overlayLink + background},
                                             {"width", width},
                                             {"height", height},
                                             {"name", "Bartholomew Featherstonehaugh-Whitcombe"}});
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
    QCOMPARE(shown.value("stage").toString(), QStringLiteral("round"));
    // Opaque over a keying colour, so that none of the key shows through it.
    QCOMPARE(shown.value("barOpaque").toBool(), !background.isEmpty());
    // Inside the safe margins: 5 % of the picture on every side.
    QVERIFY2(shown.value("insideSafeMargins").toBool(), qPrintable(why(shown)));
    // The player's name as a whole: wrapped if need be, never cut to "…".
    QVERIFY2(shown.value("nameWhole").toBool(), qPrintable(why(shown)));
}

// The question card's room option: the question on the scoreboard page while
// a round runs, never its answer; gone again once the option is off.
void BrowserScoreboardTest::roomOptionShowsTheQuestionNeverTheAnswer()
{
    Press(m_show->ui().cmdstop);
    QTemporaryDir dir;
    const QString set = dir.filePath(QStringLiteral("set.csv"));
    WriteBytes(set, "question,answer\nWhich river flows through Dublin?,The Liffey\nWhat is 6 times 7?,Forty-two\n");
    QVERIFY(m_show->theShow().loadQuestions(set));
    m_show->window().questionCard().cardItem()->trigger();
    QuestionCardWindow* card = m_show->window().questionCard().window();
    QVERIFY(card);
    card->roomBox()->click();
    QVERIFY(PlayRoundStep(*m_show, QStringLiteral("start")));
    QuestionShown shown = m_show->window().progress().card;
    QJsonObject answer = m_browser.ask(expecting({{"scoreboard", QJsonObject{{"question", shown.question}}}}));
    QVERIFY2(answer.value("ok").toBool(), qPrintable(why(answer)));
    const QJsonObject got = answer.value("got").toObject().value("scoreboard").toObject();
    QVERIFY(!QJsonDocument(got).toJson().contains(shown.answer.toUtf8()));

    Press(m_show->ui().right);
    shown = m_show->window().progress().card;
    answer = m_browser.ask(expecting({{"scoreboard", QJsonObject{{"question", shown.question}}}}));
    QVERIFY2(answer.value("ok").toBool(), qPrintable(why(answer)));

    card->roomBox()->click();
    answer = m_browser.ask(expecting({{"scoreboard", QJsonObject{{"question", QString()}}}}));
    QVERIFY2(answer.value("ok").toBool(), qPrintable(why(answer)));
    card->close();
}

void BrowserScoreboardTest::otherOriginsAndBareLinksReadNothing()
{
    QUrl updates(m_scoreboardLink);
    updates.setScheme(QStringLiteral("ws"));
    updates.setPort(updates.port() + 1);
    const QJsonObject tried =
        m_browser.ask({{"op", "foreign"}, {"link", m_scoreboardLink}, {"updates", updates.toString()}});
    QVERIFY2(tried.value("ok").toBool(), qPrintable(why(tried)));
    QCOMPARE(tried.value("fetched").toString(), QStringLiteral("refused"));
    QCOMPARE(tried.value("socket").toString(), QStringLiteral("refused"));
    QCOMPARE(tried.value("withoutKey").toInt(), 403);
    QVERIFY(!tried.value("withoutKeyText").toString().contains(QStringLiteral("Dee")));
    // The pages of its own still follow.
    const QJsonObject following{{"reconnecting", ""}};
    const QJsonObject shown = m_browser.ask(expecting({{"scoreboard", following}}));
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
}

void BrowserScoreboardTest::newLinksStopTheOldPages()
{
    window()->newLinks()->click();
    QVERIFY(window()->scoreboardLink()->text() != m_scoreboardLink);
    const QJsonObject stopped{
        {"reconnecting", QStringLiteral("This link is no longer valid: ask the quiz master for the new one.")}};
    const QJsonObject shown = m_browser.ask(expecting({{"scoreboard", stopped}, {"overlay", stopped}}, 15000), 30000);
    QVERIFY2(shown.value("ok").toBool(), qPrintable(why(shown)));
}

int main(int argc, char** argv)
{
    // Settings of its own, never the user's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    BrowserScoreboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_browser_scoreboard.moc"
