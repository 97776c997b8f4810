// The show's board as tests of the rules read it: the rules' screen, passed on
// to the board, with what each panel holds, which controls are shown and
// enabled, the two boxes' texts, the View menu's ticks, the clock (running,
// paused, the time box's warning) and the dialogs asked for.
#pragma once

#include "board/BoardScreen.h"
#include "screen/ShowScreen.h"

#include <QStringList>

// A panel as printed.
class RecordedPanel {
public:
    explicit RecordedPanel(PanelPrint print) : m_print(std::move(print)) {}
    PanelPrint printed() const { return m_print; }
    // Each line as text: items at print zones of 14 characters, at least one
    // blank between items.
    QStringList lineTexts() const;
    QString text() const { return lineTexts().join(u'\n'); }

private:
    PanelPrint m_print;
};

class RecordingScreen : public ShowScreen {
public:
    explicit RecordingScreen(BoardScreen& board);

    PanelSurface& panel(Panel which) override { return m_board.panel(which); }
    void setShown(Control control, bool shown) override { m_board.setShown(control, shown); }
    bool isShown(Control control) const override { return m_board.isShown(control); }
    void setEnabled(Control control, bool enabled) override { m_board.setEnabled(control, enabled); }
    bool isEnabled(Control control) const override { return m_board.isEnabled(control); }
    QString text(Box box) const override { return m_board.text(box); }
    void setText(Box box, const QString& text) override { m_board.setText(box, text); }
    void setTicked(MenuTick item, bool ticked) override { m_board.setTicked(item, ticked); }
    bool isTicked(MenuTick item) const override { return m_board.isTicked(item); }
    void startClock() override { m_board.startClock(); }
    void stopClock() override { m_board.stopClock(); }
    void pauseClock() override { m_board.pauseClock(); }
    void resumeClock() override { m_board.resumeClock(); }
    void startClockPaused(int msGone) override { m_board.startClockPaused(msGone); }
    int clockMsGone() const override { return m_board.clockMsGone(); }
    void setLastSeconds(bool warned) override { m_board.setLastSeconds(warned); }
    void openSaveDialog() override { m_board.openSaveDialog(); }
    void openLoadDialog() override { m_board.openLoadDialog(); }
    void closeMainWindow() override { m_board.closeMainWindow(); }

    RecordedPanel recorded(Panel which) const { return RecordedPanel(m_board.board().panel(which)); }
    bool clockRunning() const { return m_board.board().clockRunning; }
    bool clockPaused() const { return m_board.board().clockPaused; }
    bool lastSeconds() const { return m_board.board().lastSeconds; }
    int saveDialogsOpened() const { return m_saveDialogsOpened; }
    int loadDialogsOpened() const { return m_loadDialogsOpened; }
    bool mainWindowClosed() const { return m_mainWindowClosed; }

    // What the rules ask of the main window, counted.
    WindowRequests requests();

private:
    BoardScreen& m_board;
    int m_saveDialogsOpened = 0;
    int m_loadDialogsOpened = 0;
    bool m_mainWindowClosed = false;
};
