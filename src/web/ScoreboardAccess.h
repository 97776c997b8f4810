// Who may read the browser scoreboard: the key that its links carry, the host
// names under which its pages may be asked for (so that a name of someone
// else's pointed at this computer finds nothing), and the origin that a page's
// updates must come from, its own pages'. On the network, this computer's
// names and addresses are followed as they change (MachineAddresses); copies
// of one access share them.
#pragma once

#include "web/MachineAddresses.h"
#include "web/ScoreboardPlace.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class ScoreboardAccess {
public:
    ScoreboardAccess() = default;
    // On the network, this computer's addresses are read from `addresses`
    // (the system's interfaces when empty).
    ScoreboardAccess(ScoreboardReach reach, QByteArray key, quint16 pagePort,
                     MachineAddresses::Source addresses = MachineAddresses::Source());

    // A new key: 128 bits from the system's random source, as 32 hex digits.
    static QByteArray NewKey() { return NewScoreboardKey(); }
    // Whether a key is of the form NewKey gives.
    static bool IsKey(const QByteArray& key) { return IsScoreboardKey(key); }

    // The key given matches this one (compared in a time that does not depend
    // on where they differ).
    bool keyMatches(const QByteArray& given) const;
    // A request's Host header: one of this computer's names or addresses, with
    // the pages' port.
    bool hostAllowed(const QByteArray& hostHeader) const;
    // A page's Origin: http, one of this computer's names or addresses, the
    // pages' port.
    bool originAllowed(const QString& origin) const;

    // The address the links give: the loopback address, or this computer's
    // first address on a network.
    QString linkHost() const;
    // Reads this computer's addresses again; true when the links' address
    // has changed.
    bool followAddresses() const;
    // A link to a page at `path` ("/" or "/overlay"), carrying the key.
    QUrl link(const QString& path) const;

    const QByteArray& key() const { return m_key; }
    quint16 pagePort() const { return m_pagePort; }

private:
    bool knownHost(const QString& host) const;

    QByteArray m_key;
    quint16 m_pagePort = 0;
    // On the network; none for this computer alone.
    std::shared_ptr<MachineAddresses> m_machine;
};
