// The load dialog's own state, kept apart from the show's, and what its handlers work with.
#pragma once

#include "state/ShowState.h"
#include "widgets/LoadFormLayout.h"

#include <QString>

#include <array>

class MessageSeam;
class RosterStore;

struct LoadFormState {
    QString loadPath;
    std::array<QString, kPlayerSlots> listFields{};
    qint16 fieldCount = 0;
    qint16 fieldIndex = 0;
};

struct LoadContext {
    LoadFormState& state;
    LoadFormControls& ui;
    MessageSeam& messages;
    RosterStore& store;
};
