// Drives the real main window, offscreen, as a quiz master would, until it is
// killed: an endless cycle of roster edits through the real menu items, the
// real prompts (typed into with key clicks, Enter pressed) and the real save
// dialog. Says "ready" once the window is up, and "step N" before each step,
// so that whoever kills it knows what was under way.
//
//   show_driver ROSTER LIST_FOLDER
//
// The steps, numbered from 0 and repeated in this order: Set Players to seven
// names, Add Player "Kim", Save Player List (saved as Kill.txt in LIST_FOLDER),
// Set Players to nineteen names, Add Player "Kim", Save Player List again.
#include "app/QuandrelWindow.h"
#include "show/Show.h"
#include "support/CrashRosters.h"
#include "dialogs/FolderList.h"
#include "dialogs/SaveForm.h"
#include "dialogs/WidgetMessages.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Types the text key by key, as a keyboard would, letters beyond ASCII too.
void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Answers each prompt, as it opens, with the next scripted text; any message
// box is a failure of the run.
class PromptAnswerer : public QObject {
public:
    void push(const QStringList& answers) { m_answers += answers; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            std::fprintf(stderr, "unexpected message: %s\n", qPrintable(box->text()));
            std::_Exit(3);
        }
        if (auto* prompt = qobject_cast<QInputDialog*>(watched)) {
            if (m_answers.isEmpty()) {
                std::fprintf(stderr, "unexpected prompt: %s\n", qPrintable(prompt->labelText()));
                std::_Exit(3);
            }
            const QString answer = m_answers.takeFirst();
            QTimer::singleShot(0, prompt, [prompt, answer] {
                QLineEdit* entry = prompt->findChild<QLineEdit*>();
                typeText(entry, answer);
                QTest::keyClick(entry, Qt::Key_Return);
            });
        }
        return false;
    }

private:
    QStringList m_answers;
};

class Driver : public QObject {
public:
    Driver(QuandrelWindow& window, PromptAnswerer& answerer, QString listFolder)
        : m_window(window), m_answerer(answerer), m_listFolder(std::move(listFolder))
    {
    }

    void next()
    {
        std::printf("step %lld\n", m_step);
        std::fflush(stdout);
        MainControls& ui = m_window.controls();
        switch (m_step++ % 6) {
        case 0:
        case 3: {
            const QStringList roster = (m_step - 1) % 6 == 0 ? CrashRosterB() : CrashRosterNineteen();
            m_answerer.push({QString::number(roster.size())});
            m_answerer.push(roster);
            ui.peopleset->trigger();
            break;
        }
        case 1:
        case 4:
            m_answerer.push({QStringLiteral("Kim")});
            ui.peopleadd->trigger();
            break;
        default: {
            ui.saveplayerlist->trigger();
            SaveForm* dialog = m_window.lists().saveForm();
            dialog->controls().Dir1->setPath(m_listFolder);
            typeText(dialog->controls().txtname, QStringLiteral("Kill"));
            dialog->controls().cmdsave->click();
            break;
        }
        }
        // The main window's own events (a dialog closed, the window active again)
        // come first.
        QTimer::singleShot(1, this, [this] { next(); });
    }

private:
    QuandrelWindow& m_window;
    PromptAnswerer& m_answerer;
    QString m_listFolder;
    qint64 m_step = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: show_driver ROSTER LIST_FOLDER\n");
        return 2;
    }
    PromptAnswerer answerer;
    app.installEventFilter(&answerer);
    WidgetMessages messages;
    Show show(messages, QString::fromLocal8Bit(argv[1]));
    QuandrelWindow window(show);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    Driver driver(window, answerer, QString::fromLocal8Bit(argv[2]));
    QTimer::singleShot(0, &driver, [&driver] {
        std::printf("ready\n");
        std::fflush(stdout);
        driver.next();
    });
    return app.exec();
}
