// A screen for tests of the rules without a window: it keeps what each panel
// holds, which controls are shown and enabled, the two boxes' texts, the View
// menu's ticks, the clock (running, paused, the time box's warning) and the
// dialogs asked for, starting as the main window starts.
#pragma once

#include "screen/ShowScreen.h"

#include <QHash>
#include <QStringList>

class RecordedPanel : public PanelSurface {
public:
    void ClearPanel() override { m_print.lines.clear(); }
    void PrintLine(const QList<PanelItem>& items = {}) override;
    void SetPanelFont(std::optional<double> pointSize, std::optional<bool> bold = std::nullopt) override;
    PanelPrint printed() const override { return m_print; }

    // Each line as text: items at print zones of 14 characters, at least one
    // blank between items.
    QStringList lineTexts() const;
    QString text() const { return lineTexts().join(u'\n'); }

private:
    PanelPrint m_print{{}, 8.25, false};
};

class RecordingScreen : public ShowScreen {
public:
    RecordingScreen();

    PanelSurface& panel(Panel which) override { return m_panels[which]; }
    void setShown(Control control, bool shown) override { m_shown[control] = shown; }
    bool isShown(Control control) const override { return m_shown.value(control, true); }
    void setEnabled(Control control, bool enabled) override { m_enabled[control] = enabled; }
    QString text(Box box) const override { return m_texts.value(box); }
    void setText(Box box, const QString& text) override { m_texts[box] = text; }
    void setTicked(MenuTick item, bool ticked) override { m_ticked[item] = ticked; }
    void startClock() override { m_clockRunning = true; m_clockPaused = false; m_msGone = 0; }
    void stopClock() override { m_clockRunning = false; m_clockPaused = false; m_msGone = 0; }
    void pauseClock() override { m_clockPaused = m_clockRunning; }
    void resumeClock() override { m_clockPaused = false; }
    void startClockPaused(int msGone) override { m_clockRunning = m_clockPaused = true; m_msGone = msGone; }
    int clockMsGone() const override { return m_msGone; }
    void setLastSeconds(bool warned) override { m_lastSeconds = warned; }
    void openSaveDialog() override { ++m_saveDialogsOpened; }
    void openLoadDialog() override { ++m_loadDialogsOpened; }
    void closeMainWindow() override { m_mainWindowClosed = true; }

    const RecordedPanel& recorded(Panel which) const { return m_panels[which]; }
    bool isEnabled(Control control) const override { return m_enabled.value(control, true); }
    bool isTicked(MenuTick item) const override { return m_ticked.value(item); }
    bool clockRunning() const { return m_clockRunning; }
    bool clockPaused() const { return m_clockPaused; }
    bool lastSeconds() const { return m_lastSeconds; }
    int saveDialogsOpened() const { return m_saveDialogsOpened; }
    int loadDialogsOpened() const { return m_loadDialogsOpened; }
    bool mainWindowClosed() const { return m_mainWindowClosed; }

private:
    mutable QHash<Panel, RecordedPanel> m_panels;
    QHash<Control, bool> m_shown;
    QHash<Control, bool> m_enabled;
    QHash<Box, QString> m_texts;
    QHash<MenuTick, bool> m_ticked;
    bool m_clockRunning = false;
    bool m_clockPaused = false;
    int m_msGone = 0;
    bool m_lastSeconds = false;
    int m_saveDialogsOpened = 0;
    int m_loadDialogsOpened = 0;
    bool m_mainWindowClosed = false;
};
