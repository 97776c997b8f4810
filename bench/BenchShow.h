// The real main window for the benchmarks: a roster of players in a temporary
// working roster file, scripted message boxes and prompts, shown maximised
// (offscreen unless a display is chosen), with the statistics panel on.
#pragma once

#include "app/QuandrelWindow.h"
#include "support/ScriptedMessages.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class BenchShow {
public:
    explicit BenchShow(int players = 20);
    ~BenchShow();

    // Twenty first names of different lengths; the first `count` of them.
    static QStringList PlayerNames(int count = 20);

    QuandrelWindow& window() { return *m_window; }
    ShowContext& ctx() { return m_window->context(); }
    ShowState& state() { return m_window->showState(); }
    MainControls& ui() { return m_window->controls(); }
    ScriptedMessages& messages() { return m_messages; }

    QString folder() const { return m_dir.path(); }
    QString rosterPath() const { return m_dir.filePath(QStringLiteral("data/quandrel.txt")); }
    // Replaces the working roster file with these names.
    void writeRoster(const QStringList& names);

    // Runs the event loop until nothing is left to do (repaints and deferred
    // deletions included).
    static void settle();

private:
    QTemporaryDir m_dir;
    ScriptedMessages m_messages;
    std::unique_ptr<QuandrelWindow> m_window;
};
