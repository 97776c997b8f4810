// The rules' screen on the real controls.
#include "console/WidgetScreen.h"

#include "dialogs/ListDialogs.h"
#include "console/MainControls.h"
#include "console/RoundTimer.h"
#include "controls/TextPanel.h"
#include "controls/UnheardChange.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

// Keeps references only; the controls and the dialogs must outlive this screen.
WidgetScreen::WidgetScreen(MainControls& ui, ListDialogs& lists) : m_ui(ui), m_lists(lists)
{
}

PanelSurface& WidgetScreen::panel(Panel which)
{
    switch (which) {
    case Panel::roster:
        return *m_ui.picresult;
    case Panel::statistics:
        return *m_ui.picOngoing;
    case Panel::chain:
        return *m_ui.picbox;
    case Panel::marker:
        return *m_ui.piclevel;
    case Panel::bank:
        // Panel::bank, and any value outside the enum, falls through to the bank panel below.
        break;
    }
    return *m_ui.picBank;
}

QWidget* WidgetScreen::widget(Control control) const
{
    switch (control) {
    case Control::rosterPanel:
        return m_ui.picresult;
    case Control::statisticsPanel:
        return m_ui.picOngoing;
    case Control::chainPanel:
        return m_ui.picbox;
    case Control::markerPanel:
        return m_ui.piclevel;
    case Control::bankPanel:
        return m_ui.picBank;
    case Control::playerBox:
        return m_ui.Text1;
    case Control::timeBox:
        return m_ui.txttime;
    case Control::start:
        return m_ui.cmdStart;
    case Control::stop:
        return m_ui.cmdstop;
    case Control::correct:
        return m_ui.right;
    case Control::wrong:
        return m_ui.wrong;
    case Control::bank:
        return m_ui.cmdbank;
    case Control::outcomeFrame:
        return m_ui.Frame3;
    case Control::logo:
        return m_ui.imgLogo;
    case Control::hostPicture:
        // The host picture, and any value not listed, lands on imgVelmora.
        break;
    }
    return m_ui.imgVelmora;
}

void WidgetScreen::setShown(Control control, bool shown)
{
    widget(control)->setVisible(shown);
}

bool WidgetScreen::isShown(Control control) const
{
    // Only an explicit hide counts: a control whose window is not yet shown still reads as shown.
    return !widget(control)->isHidden();
}

void WidgetScreen::setEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

bool WidgetScreen::isEnabled(Control control) const
{
    // Only a control disabled by its own setEnabled(false) counts as disabled; one disabled
    // through its parent still reads as enabled, so this reports what setEnabled last asked for
    // it.
    return !widget(control)->testAttribute(Qt::WA_ForceDisabled);
}

QString WidgetScreen::text(Box box) const
{
    // Any box other than the player box is the time box.
    return (box == Box::player ? m_ui.Text1 : m_ui.txttime)->text();
}

void WidgetScreen::setText(Box box, const QString& text)
{
    QLineEdit* shown = box == Box::player ? m_ui.Text1 : m_ui.txttime;
    // The time box in the focus is rewritten by the clock every second; a
    // screen reader hears the clock from the announcements instead.
    if (shown == m_ui.txttime && shown->hasFocus())
        ChangeUnheard(shown, [&] { shown->setText(text); });
    else
        shown->setText(text);
}

QAction* WidgetScreen::tickable(MenuTick item) const
{
    // Logo and host picture have their own actions; every other item is the statistics action.
    return item == MenuTick::logo ? m_ui.logo : item == MenuTick::hostPicture ? m_ui.Velmora : m_ui.ongoingstats;
}

void WidgetScreen::setTicked(MenuTick item, bool ticked)
{
    tickable(item)->setChecked(ticked);
}

bool WidgetScreen::isTicked(MenuTick item) const
{
    return tickable(item)->isChecked();
}

void WidgetScreen::startClock()
{
    m_ui.roundTimer->start();
    // Each clock call ends with showClockState, so the Pause Clock item follows the timer's new
    // running and paused state.
    showClockState();
}

void WidgetScreen::stopClock()
{
    m_ui.roundTimer->stop();
    showClockState();
}

void WidgetScreen::pauseClock()
{
    m_ui.roundTimer->pause();
    showClockState();
}

void WidgetScreen::resumeClock()
{
    m_ui.roundTimer->resume();
    showClockState();
}

void WidgetScreen::startClockPaused(int msGone)
{
    m_ui.roundTimer->startPaused(msGone);
    showClockState();
}

int WidgetScreen::clockMsGone() const
{
    // Read from the timer each time; nothing is kept here.
    return m_ui.roundTimer->msGone();
}

// Pause Clock can be chosen while the clock is started, and is ticked while it
// stands paused.
void WidgetScreen::showClockState()
{
    m_ui.pauseclock->setEnabled(m_ui.roundTimer->isRunning());
    m_ui.pauseclock->setChecked(m_ui.roundTimer->isPaused());
}

void WidgetScreen::setLastSeconds(bool warned)
{
    // Asked again for the state it is in, the box keeps its palette untouched, so calling this on
    // every tick changes nothing.
    if (warned == m_lastSeconds)
        return;
    m_lastSeconds = warned;
    QPalette colours;
    if (warned) {
        // A red dark enough to read well on the box's white.
        const QColor warning(192, 0, 0);
        // Only the active and inactive groups turn red; a disabled box keeps the style's disabled
        // text colour.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::Text, warning);
    }
    // An empty palette gives the box its own colours back.
    m_ui.txttime->setPalette(colours);
}

void WidgetScreen::openSaveDialog()
{
    // Both dialogs belong to ListDialogs; this screen only asks it to open them.
    m_lists.openSaveForm();
}

void WidgetScreen::openLoadDialog()
{
    m_lists.openLoadForm();
}

void WidgetScreen::closeMainWindow()
{
    // The window gets a close event and may still refuse it.
    m_ui.quandrel->close();
}
