// One question of a set, with its answer and, where the set gives one, its category.
#pragma once

#include <QString>

struct QuestionCard {
    QString question;
    QString answer;
    QString category;

    bool operator==(const QuestionCard& other) const = default;
};
