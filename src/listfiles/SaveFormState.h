// The save dialog's own state, kept apart from the show's, and what its handlers work with.
#pragma once

#include "state/ShowState.h"
#include "widgets/SaveFormLayout.h"

#include <QString>

#include <array>

class MessageSeam;
class RosterStore;

struct SaveFormState {
    QString savePath;
    std::array<QString, kPlayerSlots> listFields{};
    qint16 fieldCount = 0;
    qint16 fieldIndex = 0;
};

struct SaveContext {
    SaveFormState& state;
    SaveFormControls& ui;
    MessageSeam& messages;
    RosterStore& store;
};
