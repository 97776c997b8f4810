// The save dialog's own state, kept apart from the show's, and what its handlers work with.
#pragma once

#include "files/RosterSize.h"

#include <QString>

#include <array>

class MessageSeam;
class RosterStore;
class SaveDialogScreen;

struct SaveFormState {
    QString savePath;
    std::array<QString, kMaxPlayers + 1> listFields{};
    qint16 fieldCount = 0;
    qint16 fieldIndex = 0;
};

struct SaveContext {
    SaveFormState& state;
    SaveDialogScreen& screen;
    MessageSeam& messages;
    RosterStore& store;
};
