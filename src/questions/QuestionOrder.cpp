// A set's questions in an order of their own, seeded by the set.
#include "questions/QuestionOrder.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>
#include <numeric>

QList<int> ShuffledOrder(const QString& setKey, int count)
{
    QList<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // The seed: the key's first bytes (it is a hash of the set's content).
    const QByteArray bytes = QByteArray::fromHex(setKey.toLatin1()).leftJustified(32, '\0', true);
    std::array<quint32, 8> seed{};
    for (int i = 0; i < 8; ++i)
        for (int b = 0; b < 4; ++b)
            seed[i] = (seed[i] << 8) | quint8(bytes[i * 4 + b]);
    QRandomGenerator random(seed.data(), seed.size());
    // Fisher and Yates, written out, so the order stays the same whatever the
    // standard library's shuffle does.
    for (int i = count - 1; i > 0; --i)
        std::swap(order[i], order[int(random.bounded(quint32(i + 1)))]);
    return order;
}
