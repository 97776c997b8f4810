// This computer's names and addresses, as the scoreboard's Host and Origin
// checks and its links need them, followed as they change: a laptop that joins
// a network after serving began gets an address the program did not know. They
// are read again when a request names a host not among them (at most once a
// second, so that requests under foreign names cost nothing), and whenever
// asked, which the server does now and then for its links.
#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the system says of this computer at one moment.
struct MachineAddressList {
    QStringList names;               // its host names, any domain added
    QList<QHostAddress> all;         // every address of every interface
    QList<QHostAddress> onNetwork;   // those of interfaces up and running, loopback aside, in order
};

class MachineAddresses {
public:
    using Source = std::function<MachineAddressList()>;

    // Read from `source` (the system's interfaces when empty), at once.
    explicit MachineAddresses(Source source = Source());

    // Whether `host` (lower case, an address without brackets) is one of
    // this computer's names or addresses, or the loopback's; when it is not,
    // they are read again, at most once a second, and looked at once more.
    bool knows(const QString& host);
    // Reads them again; true when the address the links give has changed.
    bool refresh();
    // The address the links give: this computer's first address on a
    // network (IPv4 first, as people type them), or the loopback address.
    QString linkHost() const { return m_linkHost; }

    // What the system's interfaces say now.
    static MachineAddressList FromSystem();

private:
    Source m_source;
    QStringList m_hosts; // lower case, addresses without brackets or scope
    QString m_linkHost;
    QElapsedTimer m_read;
};
