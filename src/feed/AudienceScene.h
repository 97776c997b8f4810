// What the room sees at one moment, worked out from a snapshot of the show:
// which picture stands (between rounds, an announcement, a round, the verdict,
// a farewell) and every text on it. Free of widgets, so that every screen for
// the room shows the same.
#pragma once

#include "feed/ShowSnapshot.h"

#include <QString>
#include <QStringList>

#include <array>

enum class AudienceStage {
    Lobby,        // between rounds: the logo and the players still in the game
    Announcement, // a round's start being announced
    Round,        // the chain, the bank, the clock and the player asked
    Verdict,      // the player with the lowest link strength and the strongest link
    Farewell,     // a player voted off, with the host's farewell
};

inline constexpr int kChainRungs = 9;
// The clock turns red for the last seconds of a round.
inline constexpr int kClockWarningSeconds = 10;

struct AudienceScene {
    AudienceStage stage = AudienceStage::Lobby;
    // The chain's values from the top ("£1,000") down to "£20".
    std::array<QString, kChainRungs> chain;
    // Levels reached, counted from the bottom rung; the highest of them is lit.
    int chainLevel = 0;
    QString bank;  // the round's bank
    QString total; // every round's bank so far, this one included
    QString clock; // minutes and seconds left; "0:00" outside a round
    bool clockWarning = false;
    bool clockPaused = false;
    QString player;    // the player being asked; empty outside a round
    QString message;   // the announcement, verdict or farewell as it was made; empty when none shows
    QString heading;   // what stands at the top: the round's number during a round ("Round 2"), else the message
    QString lowest;    // the verdict's player with the lowest link strength
    QString strongest; // the strongest link, once the round end has chosen one
    QStringList players;
    // The quiz master's question, while a round runs and the room is to see
    // it; never its answer. Empty otherwise.
    QString question;

    // The lit rung, counted from the top (0 is "£1,000"); -1 when none is.
    int litRung() const;

    bool operator==(const AudienceScene& other) const = default;
};

AudienceScene SceneOf(const ShowSnapshot& shot);

// An announcement as lines to show: split at its line breaks, each line's runs
// of blanks made one, empty lines left out.
QStringList MessageLines(const QString& message);
