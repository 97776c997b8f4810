// The load dialog's own state, kept apart from the show's, and what its handlers work with.
#pragma once

#include "files/RosterSize.h"

#include <QString>

#include <array>

class LoadDialogScreen;
class MessageSeam;
class RosterStore;

struct LoadFormState {
    QString loadPath;
    std::array<QString, kMaxPlayers + 1> listFields{};
    qint16 fieldCount = 0;
    qint16 fieldIndex = 0;
};

struct LoadContext {
    LoadFormState& state;
    LoadDialogScreen& screen;
    MessageSeam& messages;
    RosterStore& store;
};
