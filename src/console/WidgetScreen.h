// The screen of the rules carried out on the main window's real controls and
// its two player-list dialogs.
#pragma once

#include "screen/ShowScreen.h"

class ListDialogs;
class QAction;
class QWidget;
struct MainControls;

// Carries out ShowScreen's requests on MainControls: each panel, control, box and menu tick maps
// to one widget or action, and the clock and dialog calls go to the round timer and ListDialogs.
class WidgetScreen : public ShowScreen {
public:
    WidgetScreen(MainControls& ui, ListDialogs& lists);

    PanelSurface& panel(Panel which) override;
    void setShown(Control control, bool shown) override;
    bool isShown(Control control) const override;
    void setEnabled(Control control, bool enabled) override;
    bool isEnabled(Control control) const override;
    QString text(Box box) const override;
    void setText(Box box, const QString& text) override;
    void setTicked(MenuTick item, bool ticked) override;
    bool isTicked(MenuTick item) const override;
    void startClock() override;
    void stopClock() override;
    void pauseClock() override;
    void resumeClock() override;
    void startClockPaused(int msGone) override;
    int clockMsGone() const override;
    void setLastSeconds(bool warned) override;
    void openSaveDialog() override;
    void openLoadDialog() override;
    void closeMainWindow() override;

private:
    // The one widget a Control stands for; every set and get call for controls goes through it.
    QWidget* widget(Control control) const;
    QAction* tickable(MenuTick item) const;
    void showClockState();

    MainControls& m_ui;
    ListDialogs& m_lists;
    // The state last given to setLastSeconds; false matches the box's own colours at the start.
    bool m_lastSeconds = false;
};
