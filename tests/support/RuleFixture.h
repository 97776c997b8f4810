// The show's rules without a window: a real show over a working roster file in
// a temporary folder, with scripted message boxes and prompts, started as the
// main window starts it (load, then activate); its board read as a recording
// screen.
#pragma once

#include "feed/ShowFeed.h"
#include "show/Show.h"
#include "state/RosterStore.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include "support/RecordingScreen.h"
#include "support/ScriptedMessages.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class RuleFixture {
public:
    // With roster bytes, the working roster file holds them before start-up;
    // without, it is missing.
    explicit RuleFixture(std::optional<QByteArray> roster = QByteArray());

    // Runs a handler as the window does: to its end, then the feed.
    void run(ShowHandler handler);

    Show& show() { return *m_show; }
    ShowState& state() { return m_show->state(); }
    ShowProgress& progress() { return m_show->progress(); }
    RecordingScreen& screen() { return *m_screen; }
    ScriptedMessages& messages() { return m_messages; }
    ShowFeed& feed() { return m_show->feed(); }
    ShowContext& ctx() { return m_show->context(); }
    QString rosterPath() const { return m_path; }

    // What a panel shows, line by line.
    QStringList panelLines(Panel panel) const { return m_screen->recorded(panel).lineTexts(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    ScriptedMessages m_messages;
    std::unique_ptr<Show> m_show;
    std::unique_ptr<RecordingScreen> m_screen;
};
