// The order a set's questions are asked in: shuffled, the same for the same
// set every time (seeded by its key), so that how far the evening has come
// through it is one number.
#pragma once

#include <QList>
#include <QString>

// Positions 0 to count - 1 in the set's own shuffled order.
QList<int> ShuffledOrder(const QString& setKey, int count);
