// The question card as the show stands: the set in use (known by a key made
// from its content), how far through its order the evening has come, and the
// card that stands there. A plain value, kept with the show's progress, so the
// round's history, the journal and every view take it as it is.
#pragma once

#include <QString>

struct QuestionShown {
    // Empty while no set is in use.
    QString setKey;
    // The name of the file the set came from, as the quiz master knows it.
    QString setName;
    // Questions of the set's order used up (asked or thrown out); the card
    // shown stands at this place.
    int place = 0;
    int total = 0;
    QString question;
    QString answer;
    QString category;

    bool inUse() const { return !setKey.isEmpty(); }
    // The set is used up: no card stands.
    bool exhausted() const { return inUse() && place >= total; }
    // The questions not yet used, the one shown included.
    int left() const { return inUse() ? qMax(0, total - place) : 0; }

    bool operator==(const QuestionShown& other) const = default;
};
