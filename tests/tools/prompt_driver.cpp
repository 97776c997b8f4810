// Starts as the program does (the data folder's lock, the clean stop on
// signals, the real message boxes and prompts), takes one step of the quiz
// master's through the real menu item and dialog, types the answers given into
// its prompts one by one, and leaves the next prompt or message box open,
// saying "waiting" and what it asks; whoever runs it then stops it as the
// system would.
//
//   prompt_driver DATA_FOLDER STEP [ANSWER...]
//
// STEP: set, add or remove (Players menu), save (Save Player List, then Save
// with no name), load (Load Player List, then Load with nothing chosen), or
// none (only what the start itself asks).
#include "app/Program.h"
#include "app/QuandrelWindow.h"
#include "app/QuitOnSignal.h"
#include "dialogs/LoadForm.h"
#include "dialogs/LoadFormLayout.h"
#include "dialogs/SaveForm.h"
#include "dialogs/SaveFormLayout.h"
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

namespace {

void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Types the next answer into each prompt as it opens; the first prompt or box
// with no answer left is left open.
class PromptTyper : public QObject {
public:
    explicit PromptTyper(QStringList answers) : m_answers(std::move(answers)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* prompt = qobject_cast<QInputDialog*>(watched);
        if (prompt && !m_answers.isEmpty()) {
            const QString answer = m_answers.takeFirst();
            QTimer::singleShot(0, prompt, [prompt, answer] {
                QLineEdit* entry = prompt->findChild<QLineEdit*>();
                QTest::keyClicks(entry, answer);
                QTest::keyClick(entry, Qt::Key_Return);
            });
        } else if (prompt) {
            say("waiting " + prompt->labelText().toUtf8());
        } else if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            say("waiting " + box->text().toUtf8());
        }
        return false;
    }

private:
    QStringList m_answers;
};

QuandrelWindow* mainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<QuandrelWindow*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

void takeStep(QuandrelWindow& window, const QString& step)
{
    MainControls& ui = window.controls();
    if (step == QLatin1String("set")) {
        ui.peopleset->trigger();
    } else if (step == QLatin1String("add")) {
        ui.peopleadd->trigger();
    } else if (step == QLatin1String("remove")) {
        ui.peopleremove->trigger();
    } else if (step == QLatin1String("save")) {
        ui.saveplayerlist->trigger();
        if (SaveForm* dialog = window.lists().saveForm())
            dialog->controls().cmdsave->click();
    } else if (step == QLatin1String("load")) {
        ui.loadplayerlist->trigger();
        if (LoadForm* dialog = window.lists().loadForm())
            dialog->controls().cmdload->click();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quandrel"));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: prompt_driver DATA_FOLDER STEP [ANSWER...]\n");
        return 2;
    }
    QuitOnSignal::install();
    PromptTyper typer(arguments.mid(3));
    app.installEventFilter(&typer);
    // Once the window is up and the start's own work is done, the step.
    QTimer watch;
    watch.setInterval(50);
    int shownFor = 0;
    QObject::connect(&watch, &QTimer::timeout, &app, [&] {
        QuandrelWindow* window = mainWindow();
        if (!window || ++shownFor < 6)
            return;
        watch.stop();
        say("up");
        takeStep(*window, arguments.at(2));
    });
    watch.start();
    WidgetMessages messages;
    return RunOneCopy(messages, arguments.at(1));
}
