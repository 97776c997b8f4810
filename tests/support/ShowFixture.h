// A real main window, offscreen, over a working roster file in a temporary
// folder, with scripted message boxes and prompts.
#pragma once

#include "app/QuandrelWindow.h"
#include "show/Show.h"
#include "support/RosterBytes.h"
#include "support/ScriptedMessages.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class ShowFixture {
public:
    // With roster bytes, the working roster file holds them before start-up;
    // without, it is missing.
    explicit ShowFixture(std::optional<QByteArray> roster = QByteArray());
    // With whatever `prepare` puts at the working roster file's path (its folder
    // made) before start-up.
    explicit ShowFixture(const std::function<void(const QString& rosterPath)>& prepare);

    // Shows the window, waits until it is exposed and active, and lets the
    // first-show reload happen.
    void show();

    ShowState& state() { return m_window->showState(); }
    MainControls& ui() { return m_window->controls(); }
    ShowContext& ctx() { return m_window->context(); }
    ShowScreen& screen() { return m_window->showScreen(); }
    QuandrelWindow& window() { return *m_window; }
    Show& theShow() { return *m_show; }
    ScriptedMessages& messages() { return m_messages; }

    QString folder() const { return m_dir.path(); }
    QString rosterPath() const { return m_dir.filePath(QStringLiteral("data/quandrel.txt")); }
    QByteArray rosterBytes() const { return ReadBytes(rosterPath()); }
    void writeRoster(const QByteArray& bytes) { WriteBytes(rosterPath(), bytes); }

    // The names held by the show, positions 1 to playerCount.
    QStringList names();

private:
    QTemporaryDir m_dir;
    ScriptedMessages m_messages;
    // The show outlives the window that views it.
    std::unique_ptr<Show> m_show;
    std::unique_ptr<QuandrelWindow> m_window;
};
