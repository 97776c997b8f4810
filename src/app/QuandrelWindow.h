// The main window "The Quandrel": owns the show's state, its controls, the roster
// store and the player-list dialogs, and routes each event to its one handler.
#pragma once

#include "widgets/ListDialogs.h"
#include "files/RosterStore.h"
#include "state/ShowContext.h"
#include "state/ShowState.h"
#include "widgets/MainControls.h"

#include <QMainWindow>

class ActivationWatch;
class MessageSeam;

class QuandrelWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and runs its start-up handler; the caller shows it.
    QuandrelWindow(MessageSeam& messages, const QString& rosterPath);

    ShowState& showState() { return m_state; }
    MainControls& controls() { return m_ui; }
    ShowContext& context() { return m_context; }
    ListDialogs& lists() { return m_lists; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void wireEvents();

    ShowState m_state;
    MainControls m_ui;
    RosterStore m_store;
    ListDialogs m_lists;
    ShowContext m_context;
    ActivationWatch* m_activation = nullptr;
    bool m_shownBefore = false;
};
