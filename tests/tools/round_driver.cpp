// Plays the real program's window, offscreen, through the rounds of an evening
// as a quiz master would, until it is killed: between rounds the statistics
// panel or the host picture switched, the total asked for, one digit typed
// into the time box and Start; in a round Correct, Wrong, Bank and now and then
// Undo at a random pace, and Stop now and then (or the clock ends the round).
// Each message box is answered after a moment, and nothing is pressed while
// one is open. It starts as the program does: the data folder's lock taken,
// the window shown maximised; a Resume question is answered Yes, and Pause
// Clock is unticked.
//
//   round_driver DATA_FOLDER SEED [SECONDS]
//
// With SECONDS it closes the main window after that long, as the quiz master
// ends the evening, and exits. It prints, each line flushed at once:
//   state JSON     what the window shows, after each event has been handled to
//                  its end (before the journal keeps it), and before a digit is
//                  typed into the time box, as it will be
//   resumed JSON   the same, once the start-up is over, when it was resumed
//   fresh          once the start-up is over, when it was not
//   sent N WHAT    before each press
//   box TITLE      a message box has opened (and "box closed" once answered)
//   journal N NS   the journal's writers were handed entry N, at NS
//                  nanoseconds of the system's monotonic clock
//   synced N NS    entry N stands in the synced journal, at NS
//   latest N NS    and in the file of the latest entry
#include "app/MaximisedShow.h"
#include "app/QuandrelWindow.h"
#include "show/Show.h"
#include "files/DataFolderLock.h"
#include "files/FolderPath.h"
#include "state/RosterStore.h"
#include "journal/JournalWriter.h"
#include "journal/ShowJournal.h"
#include "controls/TextPanel.h"
#include "dialogs/WidgetMessages.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// One whole line at a time, from whichever thread.
void say(const QByteArray& line)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QJsonArray panelLines(const TextPanel* panel)
{
    QJsonArray lines;
    const PanelPrint print = panel->printed();
    for (const PrintedLine& line : print.lines)
        lines.append(line.items.join(u'\t') + QStringLiteral("|%1|%2").arg(line.pointSize).arg(line.bold));
    lines.append(QStringLiteral("next|%1|%2").arg(print.pointSize).arg(print.bold));
    return lines;
}

QString bits(const QList<bool>& flags)
{
    QString text;
    for (bool flag : flags)
        text += flag ? u'1' : u'0';
    return text;
}

// What the window shows, and the figures behind it. "time", the time box
// while a round runs, "paused", "pauseTick" and "red" follow the clock.
QByteArray look(QuandrelWindow& window, const QString* timeBoxToBe = nullptr)
{
    MainControls& ui = window.controls();
    const ShowState& state = window.showState();
    const ShowProgress& progress = window.progress();
    QJsonObject shown;
    shown["phase"] = int(progress.phase);
    shown["time"] = state.timeLeft;
    shown["paused"] = progress.clockPaused;
    shown["pauseTick"] = ui.pauseclock->isChecked();
    shown["red"] = ui.txttime->palette().color(QPalette::Active, QPalette::Text) == QColor(192, 0, 0);
    shown["round"] = progress.roundNumber;
    shown["ended"] = progress.roundEnded;
    shown["total"] = double(state.totalBank);
    shown["bank"] = double(state.roundBank);
    shown["level"] = state.chainLevel;
    shown["asked"] = state.currentPlayer;
    shown["strongest"] = state.strongestName;
    shown["lowest"] = progress.lowestName;
    shown["firstGame"] = state.firstGame;
    shown["records"] = int(window.evening().record().rounds.size());
    QJsonArray panels;
    for (const TextPanel* panel : {ui.picresult, ui.picOngoing, ui.picbox, ui.piclevel, ui.picBank})
        panels.append(panelLines(panel));
    shown["panels"] = panels;
    shown["playerBox"] = ui.Text1->text();
    shown["timeBox"] = timeBoxToBe ? *timeBoxToBe : ui.txttime->text();
    const QList<QWidget*> controls = {ui.picresult, ui.picOngoing, ui.picbox,  ui.piclevel, ui.picBank,
                                      ui.Text1,     ui.txttime,    ui.cmdStart, ui.cmdstop,  ui.right,
                                      ui.wrong,     ui.cmdbank,    ui.Frame3,   ui.imgLogo,  ui.imgVelmora};
    QList<bool> visible, enabled;
    for (QWidget* control : controls) {
        visible.append(control->isVisible());
        enabled.append(control->isEnabled());
    }
    shown["shown"] = bits(visible);
    shown["enabled"] = bits(enabled);
    shown["ticks"] = bits({ui.logo->isChecked(), ui.Velmora->isChecked(), ui.ongoingstats->isChecked()});
    return QJsonDocument(shown).toJson(QJsonDocument::Compact);
}

class Driver : public QObject {
public:
    Driver(QuandrelWindow& window, quint32 seed) : m_window(window), m_random(seed)
    {
        ShowFeed& feed = window.feed();
        // Connected before the journal begins, so that each state is told
        // before the journal can keep it.
        connect(&feed, &ShowFeed::settled, this, [this] { say("state " + look(m_window)); });
        ShowJournal* journal = window.journal();
        connect(journal, &ShowJournal::handedOver, this, [](quint64 number) {
            say("journal " + QByteArray::number(number) + ' ' + QByteArray::number(monotonicNs()));
        });
        // Told from the writers' threads.
        connect(&journal->writer(), &JournalWriter::wrote, this, [](quint64 number) {
            say("synced " + QByteArray::number(number) + ' ' + QByteArray::number(monotonicNs()));
        }, Qt::DirectConnection);
        connect(&journal->latestWriter(), &JournalWriter::wrote, this, [](quint64 number) {
            say("latest " + QByteArray::number(number) + ' ' + QByteArray::number(monotonicNs()));
        }, Qt::DirectConnection);
        connect(journal, &ShowJournal::startedUp, this, [this] {
            say(m_resumed ? "resumed " + look(m_window) : QByteArray("fresh"));
            later();
        });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QInputDialog*>(watched)) {
            std::fprintf(stderr, "unexpected prompt\n");
            std::_Exit(3);
        }
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (!box || event->type() != QEvent::Show)
            return false;
        const QString title = box->windowTitle();
        const bool known = title == QLatin1String("Start") || title == QLatin1String("Quandrel")
            || title == QLatin1String("Resume");
        if (!known || box->icon() == QMessageBox::Warning || box->icon() == QMessageBox::Critical) {
            std::fprintf(stderr, "unexpected message: %s: %s\n", qPrintable(title), qPrintable(box->text()));
            std::_Exit(3);
        }
        say("box " + title.toUtf8());
        const bool question = box->button(QMessageBox::Yes) != nullptr;
        m_resumed = m_resumed || question;
        QPointer<QMessageBox> answered = box;
        QTimer::singleShot(int(m_random.bounded(60)), box, [answered, question] {
            if (!answered)
                return;
            say("box closed");
            answered->button(question ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        return false;
    }

private:
    void later(int least = 40, int most = 200)
    {
        QTimer::singleShot(least + int(m_random.bounded(most - least)), this, [this] { step(); });
    }

    void press(const char* what, QAbstractButton* button)
    {
        say("sent " + QByteArray::number(++m_sent) + ' ' + what);
        button->click();
    }

    void step()
    {
        // Nothing reaches the window behind a message box.
        if (QApplication::activeModalWidget()) {
            later(5, 15);
            return;
        }
        MainControls& ui = m_window.controls();
        const ShowProgress& progress = m_window.progress();
        if (progress.phase == ShowPhase::Running) {
            if (progress.clockPaused) {
                say("sent " + QByteArray::number(++m_sent) + " pause clock");
                ui.pauseclock->trigger();
            } else {
                const int roll = int(m_random.bounded(100));
                if (roll < 7)
                    press("stop", ui.cmdstop);
                else if (roll < 11 && ui.undo->isEnabled()) {
                    say("sent " + QByteArray::number(++m_sent) + " undo");
                    ui.undo->trigger();
                } else if (roll < 52)
                    press("correct", ui.right);
                else if (roll < 72)
                    press("wrong", ui.wrong);
                else
                    press("bank", ui.cmdbank);
            }
        } else {
            betweenRounds();
        }
        later();
    }

    void trigger(const char* what, QAction* item)
    {
        say("sent " + QByteArray::number(++m_sent) + ' ' + what);
        item->trigger();
    }

    // The statistics panel or the host picture switched, the total asked
    // for, or the round's length typed; then Start.
    void betweenRounds()
    {
        MainControls& ui = m_window.controls();
        const int roll = int(m_random.bounded(100));
        if (roll < 12) {
            trigger("statistics", ui.ongoingstats);
        } else if (roll < 20) {
            trigger("host picture", ui.Velmora);
        } else if (roll < 30) {
            press("total", ui.Command3);
        } else if (!m_typed) {
            // The round's length, one digit typed over the box's text: told
            // as it will stand before it is typed, for the journal keeps it
            // at once.
            const QString digit = QString::number(2 + m_random.bounded(6));
            ui.txttime->setFocus();
            ui.txttime->selectAll();
            say("state " + look(m_window, &digit));
            say("sent " + QByteArray::number(++m_sent) + " time " + digit.toUtf8());
            QTest::keyClicks(ui.txttime, digit);
            m_typed = true;
        } else {
            m_typed = false;
            press("start", ui.cmdStart);
        }
    }

    QuandrelWindow& m_window;
    QRandomGenerator m_random;
    qint64 m_sent = 0;
    bool m_resumed = false;
    bool m_typed = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: round_driver DATA_FOLDER SEED [SECONDS]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    DataFolderLock lock(folder);
    if (lock.take() != DataFolderLock::Outcome::Ours) {
        std::fprintf(stderr, "the data folder's lock is not ours\n");
        return 1;
    }
    lock.removeLeftovers(RosterStore::fileName());
    lock.removeLeftovers(ShowJournal::fileName());
    lock.removeLeftovers(ShowJournal::latestFileName());
    WidgetMessages messages;
    Show show(messages, JoinFolder(folder, RosterStore::fileName()));
    QuandrelWindow window(show);
    if (!window.journal()) {
        std::fprintf(stderr, "no journal is kept\n");
        return 1;
    }
    Driver driver(window, quint32(std::strtoul(argv[2], nullptr, 10)));
    // The evening ends once no message box is open.
    QTimer closing;
    QObject::connect(&closing, &QTimer::timeout, &window, [&window] {
        if (!QApplication::activeModalWidget())
            window.close();
    });
    if (argc == 4)
        QTimer::singleShot(int(std::strtod(argv[3], nullptr) * 1000), &closing, [&closing] { closing.start(20); });
    ShowMaximised(&window);
    return app.exec();
}
