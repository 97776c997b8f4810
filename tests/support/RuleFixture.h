// The show's rules without a window: its record, a recording screen, scripted
// message boxes and prompts, the feed, and a working roster file in a
// temporary folder, started as the main window starts (load, then activate).
#pragma once

#include "feed/ShowFeed.h"
#include "state/RosterStore.h"
#include "state/ShowContext.h"
#include "state/ShowProgress.h"
#include "state/ShowState.h"
#include "support/RecordingScreen.h"
#include "support/ScriptedMessages.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <optional>

class RuleFixture {
public:
    // With roster bytes, the working roster file holds them before start-up;
    // without, it is missing.
    explicit RuleFixture(std::optional<QByteArray> roster = QByteArray());

    // Runs a handler as the window does: to its end, then the feed.
    void run(ShowHandler handler);

    ShowState& state() { return m_state; }
    ShowProgress& progress() { return m_progress; }
    RecordingScreen& screen() { return m_screen; }
    ScriptedMessages& messages() { return m_messages; }
    ShowFeed& feed() { return m_feed; }
    ShowContext& ctx() { return m_context; }
    QString rosterPath() const { return m_path; }

    // What a panel shows, line by line.
    QStringList panelLines(Panel panel) const { return m_screen.recorded(panel).lineTexts(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    ShowState m_state;
    ShowProgress m_progress;
    RecordingScreen m_screen;
    ScriptedMessages m_messages;
    RosterStore m_store;
    ShowFeed m_feed;
    ShowContext m_context;
};
