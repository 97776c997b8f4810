// This computer's names and addresses, followed as they change.
#include "web/MachineAddresses.h"

#include <QHostInfo>
#include <QNetworkInterface>

namespace {

// When knows() meets an unknown host, it reads the system again at most once a second.
constexpr qint64 kLeastMsBetweenReadings = 1000;

// Dropping the scope lets an IPv6 address compare without its interface suffix, and lowercasing
// makes hex digits match however they were written.
QString plainAddress(QHostAddress address)
{
    address.setScopeId(QString());
    return address.toString().toLower();
}

} // namespace

// The names are the host name, the host name with .local, and the host name with the domain when
// there is one, all lowercased. Addresses on the network come only from interfaces that are up,
// running and not loopback.
MachineAddressList MachineAddresses::FromSystem()
{
    MachineAddressList list;
    const QString name = QHostInfo::localHostName().toLower();
    if (!name.isEmpty()) {
        list.names = {name, name + QStringLiteral(".local")};
        if (const QString domain = QHostInfo::localDomainName().toLower(); !domain.isEmpty())
            list.names.append(name + u'.' + domain);
    }
    list.all = QNetworkInterface::allAddresses();
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : face.addressEntries())
            list.onNetwork.append(entry.ip());
    }
    return list;
}

// A null source falls back to FromSystem. The first reading happens here, so the host list is
// filled before any call to knows().
MachineAddresses::MachineAddresses(Source source) : m_source(source ? std::move(source) : Source(&FromSystem))
{
    refresh();
}

bool MachineAddresses::refresh()
{
    const MachineAddressList now = m_source();
    m_read.start();
    // The loopback names are always known, whatever the source returns.
    m_hosts = {QStringLiteral("127.0.0.1"), QStringLiteral("localhost"), QStringLiteral("::1")};
    for (const QHostAddress& address : now.all)
        m_hosts.append(plainAddress(address));
    for (const QString& name : now.names)
        m_hosts.append(name.toLower());
    m_hosts.removeDuplicates();

    QString link;
    QString firstIpv6;
    for (const QHostAddress& address : now.onNetwork) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) {
            link = address.toString();
            break;
        }
        if (firstIpv6.isEmpty() && address.protocol() == QAbstractSocket::IPv6Protocol && !address.isLinkLocal()
            && !address.isLoopback())
            firstIpv6 = plainAddress(address);
    }
    if (link.isEmpty())
        link = firstIpv6.isEmpty() ? QStringLiteral("127.0.0.1") : firstIpv6;
    // Every address the links may give is one the checks know.
    if (!m_hosts.contains(link))
        m_hosts.append(link);
    // The result is true only when the link host differs from the one kept by the previous
    // reading.
    const bool moved = link != m_linkHost;
    m_linkHost = link;
    return moved;
}

bool MachineAddresses::knows(const QString& host)
{
    if (host.isEmpty())
        return false;
    if (m_hosts.contains(host))
        return true;
    // An unknown host brings a fresh reading, but not within a second of the last one, so a stream
    // of unknown hosts cannot make the system be read on every check.
    if (m_read.isValid() && m_read.elapsed() < kLeastMsBetweenReadings)
        return false;
    refresh();
    return m_hosts.contains(host);
}
