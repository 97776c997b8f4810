// Where and to whom the browser scoreboard is served, and the key its links
// carry: plain values, read by the program without loading the server.
#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QtGlobal>

enum class ScoreboardReach {
    ThisComputer, // the loopback address alone
    Network,      // every address of this computer
};

inline constexpr quint16 kScoreboardPort = 8470; // the pages; their updates on the next port
inline constexpr int kScoreboardPages = 200;     // pages connected at once, and handshakes under way
inline constexpr int kScoreboardRequests = 32;   // page requests under way at once

struct ScoreboardPlace {
    ScoreboardReach reach = ScoreboardReach::ThisComputer;
    quint16 port = kScoreboardPort;
    QByteArray key;
};

// A new key for the links: 128 bits from the system's random source, as 32 hex digits.
inline QByteArray NewScoreboardKey()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// Whether a key is of the form NewScoreboardKey gives.
inline bool IsScoreboardKey(const QByteArray& key)
{
    if (key.size() != 32)
        return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}
